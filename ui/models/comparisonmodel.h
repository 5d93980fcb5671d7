#pragma once

#include "compare/comparison.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <string>

// The offers of a comparison as a table, one row an offer: its name (editable), its terms in
// short, then its figures for the common horizon, the core's texts. The best value of each
// figure's column is bold and carries a star, and says so to assistive technologies, so that
// it stands out without colour.
class ComparisonModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Name, Terms, Savings, Interest, Tax, NetProfit, PaidIn, Yield, ColumnCount };

    // The mark before a best value.
    static constexpr char16_t kBestMark = u'★';

    explicit ComparisonModel(char separator, QObject *parent = nullptr);

    const Comparison &comparison() const { return m_comparison; }
    const ComparisonTable &table() const { return m_table; }
    // The months the figures are for: the one set, or the offers' default.
    std::int32_t horizon() const;

    void setComparison(Comparison comparison);
    void addOffer(Offer offer);
    void removeOffer(int row);
    void renameOffer(int row, const std::string &name);
    // None: the default, which follows the offers.
    void setHorizon(std::optional<std::int32_t> months);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // After any change of the offers or the horizon, which the figures follow.
    void comparisonChanged();
    // After an offer's new name, which changes no figure.
    void offerRenamed(int row);

private:
    void recompute();
    // The figure's text in the cell, without the mark; whether it is its column's best.
    QString figureText(int row, int column) const;
    bool isBest(int row, int column) const;

    const char m_separator;
    Comparison m_comparison;
    ComparisonTable m_table;
};
