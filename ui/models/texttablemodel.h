#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>

// A table of texts for a window that shows, saves and prints it: its columns' titles, each
// row's texts (a row may be computed when first asked for), a row that stands out in bold, and
// which columns keep their own width rather than share what the view has left.
class TextTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    virtual QString title(int column) const = 0;
    virtual QStringList rowTexts(int row) const = 0;
    virtual std::optional<int> markedRow() const { return std::nullopt; }
    virtual bool keepsWidth(int column) const = 0;
    // Texts as wide as each column's widest, to size the columns by without every row.
    virtual QStringList widestTexts() const = 0;

    // The titles a word a line: the columns are narrower than their titles.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};
