/*
 * Presents the statement of a finished run as a read-only table. The run is stored unchanged, and
 * a row's texts are formatted anew each time they are asked for, whether for a cell or for
 * measuring column widths. No row is marked, as the base class's default stands.
 */
#include "ui/models/statementmodel.h"

#include "report/datedreport.h"

#include <utility>

namespace
{

// Positions within the core's row texts; alignment and column widths depend on them, so they must
// follow that order.
constexpr int kDateColumn = 0;
constexpr int kOperationColumn = 1;

} // namespace

StatementModel::StatementModel(DatedRun run, char separator, QObject *parent)
    : TextTableModel(parent), m_run(std::move(run)), m_separator(separator)
{
}

int StatementModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_run.statement.size());
}

int StatementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kStatementColumnCount);
}

QVariant StatementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Formats the whole row to show one cell; value() gives an empty text if the row has fewer
        // texts than columns.
        return rowTexts(index.row()).value(index.column());
    case Qt::TextAlignmentRole:
        return QVariant(index.column() == kOperationColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString StatementModel::title(int column) const
{
    return QString::fromUtf8(kStatementColumnTitles.at(std::size_t(column)));
}

QStringList StatementModel::rowTexts(int row) const
{
    QStringList texts;
    for (const std::string &text :
         statementRowTexts(m_run.statement.at(std::size_t(row)), m_separator))
        texts << QString::fromStdString(text);
    return texts;
}

bool StatementModel::keepsWidth(int column) const
{
    return column == kDateColumn || column == kOperationColumn;
}

QStringList StatementModel::widestTexts() const
{
    // Starts from empty texts and goes through every row, so the cost grows with the statement.
    // Length is counted in characters, not pixels, and a tie keeps the earlier text: lengths 6, 9,
    // 9 keep the second.
    QStringList widest(columnCount());
    for (int row = 0; row < rowCount(); ++row) {
        const QStringList texts = rowTexts(row);
        for (int column = 0; column < columnCount(); ++column)
            if (texts.value(column).size() > widest[column].size())
                widest[column] = texts.value(column);
    }
    return widest;
}
