#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A date and a text typed beside it: an operation's amount, a rate step's rate.
struct DatedEntry {
    QDate date;
    QString value;

    friend bool operator==(const DatedEntry &, const DatedEntry &) = default;
};

// A list the user edits, a date and a value a row, kept in date order (rows of one date in the
// order they were given), with one cell that may be marked as refused, its reason shown.
class DatedListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn, ValueColumn, ColumnCount };

    DatedListModel(const QString &dateTitle, const QString &valueTitle, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    const std::vector<DatedEntry> &entries() const { return m_entries; }
    void setEntries(std::vector<DatedEntry> entries);
    // Adds an entry where its date puts it, after those of the same date; its row.
    int addEntry(const DatedEntry &entry);

    // Marks the cell refused, with why; nothing marked for none.
    void setRefusal(std::optional<QModelIndex> cell, const QString &reason = {});

signals:
    // Any change of the entries: an edit, an addition, a removal.
    void entriesChanged();

private:
    // Where the row's entry belongs in date order; it moves there.
    void keepInOrder(int row);

    QString m_titles[ColumnCount];
    std::vector<DatedEntry> m_entries;
    std::optional<QPersistentModelIndex> m_refused;
    QString m_reason;
};
