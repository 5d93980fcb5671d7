/*
 * Adapts a comparison of offers to Qt's table interface. The offers and the chosen horizon are the
 * input; the table computed from them is what the row count, the cells and the horizon are read
 * from. A change of offers or horizon edits the input, recomputes the whole table and then tells
 * the views, while a rename writes the name into both and skips the computation. A row number
 * indexes the offers and the computed rows alike, so the two must keep the same order.
 */
#include "ui/models/comparisonmodel.h"

#include <QFont>

namespace
{

// Columns from here on hold figures; subtracting this gives the index into the core's titles,
// texts and best marks. Tax is column 4, so its index is 4 - 2 = 2.
constexpr int kFirstFigure = ComparisonModel::Savings;

QString titleOf(int column)
{
    switch (column) {
    case ComparisonModel::Name:
        return QStringLiteral("Вклад");
    case ComparisonModel::Terms:
        return QStringLiteral("Условия");
    default:
        return QString::fromUtf8(kComparisonColumnTitles.at(std::size_t(column - kFirstFigure)));
    }
}

} // namespace

ComparisonModel::ComparisonModel(char separator, QObject *parent)
    : QAbstractTableModel(parent), m_separator(separator)
{
    // Fills the table for the empty comparison too, so that horizon() has a computed value before
    // any offer is added.
    recompute();
}

std::int32_t ComparisonModel::horizon() const
{
    return m_table.horizonMonths;
}

void ComparisonModel::setComparison(Comparison comparison)
{
    beginResetModel();
    m_comparison = std::move(comparison);
    // rowCount() reads the computed table, so the recomputation must fall between the begin and
    // end of the reset.
    recompute();
    endResetModel();
    emit comparisonChanged();
}

void ComparisonModel::addOffer(Offer offer)
{
    // Taken before the offer is added, the row count is the new row's number: with three offers
    // the new one becomes row 3.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_comparison.offers.push_back(std::move(offer));
    recompute();
    endInsertRows();
    // Another offer may move the default horizon and the best values of every row.
    emit dataChanged(index(0, 0), index(row, ColumnCount - 1));
    emit comparisonChanged();
}

void ComparisonModel::removeOffer(int row)
{
    // A row outside the table is ignored without a signal, which also keeps the erase below within
    // the vector.
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_comparison.offers.erase(m_comparison.offers.begin() + row);
    recompute();
    endRemoveRows();
    // With the last offer gone there is no cell to name in dataChanged, but the comparison has
    // still changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit comparisonChanged();
}

void ComparisonModel::renameOffer(int row, const std::string &name)
{
    // An unchanged name stops here, so listeners get no signal for an edit that altered nothing.
    if (row < 0 || row >= rowCount() || m_comparison.offers[std::size_t(row)].name == name)
        return;
    m_comparison.offers[std::size_t(row)].name = name;
    // The computed row carries its own copy of the name, and that copy is the one shown; without
    // this line the old name would stay until the next recomputation.
    m_table.rows[std::size_t(row)].name = name;
    emit dataChanged(index(row, Name), index(row, Name));
    emit offerRenamed(row);
}

void ComparisonModel::setHorizon(std::optional<std::int32_t> months)
{
    // Compares the setting, not the resulting months: going from none to a number equal to the
    // default still counts as a change, since a set horizon no longer follows the offers.
    if (m_comparison.horizonMonths == months)
        return;
    m_comparison.horizonMonths = months;
    recompute();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit comparisonChanged();
}

void ComparisonModel::recompute()
{
    m_table = compareOffers(m_comparison, m_separator);
}

int ComparisonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int ComparisonModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ComparisonModel::figureText(int row, int column) const
{
    const ComparisonRow &offer = m_table.rows.at(std::size_t(row));
    switch (column) {
    case Name:
        return QString::fromStdString(offer.name);
    case Terms:
        return QString::fromStdString(offer.termsText);
    default:
        if (offer.outcome != OfferOutcome::Figures)
            // The row's figures give way to the reason there are none.
            return column == kFirstFigure ? QString::fromStdString(offer.note) : QString();
        return QString::fromStdString(offer.texts.at(std::size_t(column - kFirstFigure)));
    }
}

bool ComparisonModel::isBest(int row, int column) const
{
    // The column test must come first: for Name the index would be 0 - 2, which as an unsigned
    // number is huge and makes at() throw.
    return column >= kFirstFigure &&
           m_table.rows.at(std::size_t(row)).best.at(std::size_t(column - kFirstFigure));
}

QVariant ComparisonModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row(), column = index.column();
    const bool best = isBest(row, column);
    // False for the name and terms columns, and for every column of a row whose outcome is not
    // figures; it decides the alignment and whether the tooltip repeats the note.
    const bool figure =
        column >= kFirstFigure && m_table.rows[std::size_t(row)].outcome == OfferOutcome::Figures;
    switch (role) {
    case Qt::DisplayRole:
        if (best)
            return QString(QChar(kBestMark)) + QLatin1Char(' ') + figureText(row, column);
        return figureText(row, column);
    case Qt::EditRole:
        // Without the star, so that text taken for editing never includes the mark.
        return figureText(row, column);
    case Qt::AccessibleTextRole:
        if (best)
            return figureText(row, column) + QStringLiteral(", лучшее");
        return figureText(row, column);
    case Qt::ToolTipRole:
        if (best)
            return QStringLiteral("Лучшее значение в столбце «%1»").arg(titleOf(column));
        if (column == Terms) {
            const std::string &leftOut = m_table.rows[std::size_t(row)].leftOutNote;
            return leftOut.empty() ? figureText(row, column)
                                   : figureText(row, column) + QLatin1Char('\n') +
                                         QString::fromStdString(leftOut);
        }
        // The note sits in a single column, so the tooltip gives it again for when the cell is too
        // narrow.
        if (column == kFirstFigure && !figure)
            return figureText(row, column);
        return {};
    case Qt::TextAlignmentRole:
        if (figure)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (best) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

bool ComparisonModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Name || role != Qt::EditRole)
        return false;
    const QString name = value.toString().trimmed();
    // A name wiped out would leave a line of the chart and a row of the table unnamed.
    if (name.isEmpty())
        return false;
    // Renaming to the same name emits nothing, yet the edit is still reported as accepted.
    renameOffer(index.row(), name.toStdString());
    return true;
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Name)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole) {
        // A word a line, as the schedule's titles, so that every column fits a window as wide
        // as the screen at large scalings: the figures are narrower than the titles. A
        // percentage keeps its unit: "% годовых".
        return titleOf(section)
            .replace(QLatin1Char(' '), QLatin1Char('\n'))
            .replace(QStringLiteral("%\n"), QStringLiteral("% "));
    }
    // The title on one line, without the breaks made for display.
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return titleOf(section);
    return {};
}
