/*
 * Holds dated entries as an editable table and keeps them sorted by date through every change.
 * Loading sorts the whole list, adding inserts at the right place, and editing a date moves the
 * row, each placing equal dates by the same rule. The refused cell is held as a persistent index,
 * so the mark follows its entry when rows are inserted, removed or moved. Changes of entries end
 * with entriesChanged(), sent after the rows are in their final order; marking a cell sends only
 * dataChanged.
 */
#include "ui/models/datedlistmodel.h"

#include <QColor>

#include <algorithm>
#include <utility>

namespace
{

// A refused cell's colours, readable under any desktop's.
const QColor kRefusedBackground(0xff, 0xd6, 0xd6);

} // namespace

DatedListModel::DatedListModel(const QString &dateTitle, const QString &valueTitle, QObject *parent)
    : QAbstractTableModel(parent), m_titles{dateTitle, valueTitle}
{
}

int DatedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int DatedListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DatedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DatedEntry &entry = m_entries[std::size_t(index.row())];
    const bool refused = m_refused && *m_refused == index;
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == DateColumn ? entry.date.toString(QStringLiteral("dd.MM.yyyy"))
                                            : entry.value;
    case Qt::EditRole:
        // A real date rather than text, so a delegate can offer a date editor and setData() gets
        // back a value that converts.
        return index.column() == DateColumn ? QVariant(entry.date) : QVariant(entry.value);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return refused ? QVariant(kRefusedBackground) : QVariant();
    case Qt::ForegroundRole:
        return refused ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return refused ? QVariant(m_reason) : QVariant();
    default:
        return {};
    }
}

bool DatedListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    DatedEntry &entry = m_entries[std::size_t(index.row())];
    if (index.column() == DateColumn) {
        const QDate date = value.toDate();
        // An invalid or unchanged date leaves the entry as it was and sends no signal.
        if (!date.isValid() || date == entry.date)
            return false;
        entry.date = date;
    } else {
        if (value.toString() == entry.value)
            return false;
        // The text is stored as typed, with no check of its content here.
        entry.value = value.toString();
    }
    // Must precede the reordering: index still names the edited row now, but may name another
    // entry after the move.
    emit dataChanged(index, index);
    if (index.column() == DateColumn)
        keepInOrder(index.row());
    emit entriesChanged();
    return true;
}

Qt::ItemFlags DatedListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant DatedListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= ColumnCount)
        return {};
    return m_titles[section];
}

bool DatedListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // With five rows, row 3 and count 2 pass, since 3 + 2 = 5; count 3 is refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // Qt takes the last row inclusively, hence the - 1, while erase() below takes an end one past
    // it.
    beginRemoveRows(parent, row, row + count - 1);
    m_entries.erase(m_entries.begin() + row, m_entries.begin() + row + count);
    endRemoveRows();
    emit entriesChanged();
    return true;
}

void DatedListModel::setEntries(std::vector<DatedEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    // The sort must be stable, or entries of one date could lose the order they were given in.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const DatedEntry &a, const DatedEntry &b) { return a.date < b.date; });
    // The mark belonged to a cell of the old list and must not carry over to the new one. The
    // reason may stay, as it is read only while a cell is marked.
    m_refused.reset();
    endResetModel();
    emit entriesChanged();
}

int DatedListModel::addEntry(const DatedEntry &entry)
{
    // Finds the first entry with a later date. Among days 1, 5, 5 and 9, a new entry for day 5
    // goes to row 3, before day 9.
    const auto place =
        std::upper_bound(m_entries.begin(), m_entries.end(), entry.date,
                         [](const QDate &date, const DatedEntry &e) { return date < e.date; });
    // Computed before the insertion, which may invalidate the iterator.
    const int row = int(place - m_entries.begin());
    beginInsertRows({}, row, row);
    m_entries.insert(place, entry);
    endInsertRows();
    emit entriesChanged();
    return row;
}

void DatedListModel::setRefusal(std::optional<QModelIndex> cell, const QString &reason)
{
    // The earlier cell is remembered so that it is repainted without its colours. It may have
    // become invalid if its row was removed, which the loop checks.
    const std::optional<QPersistentModelIndex> before = m_refused;
    if (cell)
        m_refused = QPersistentModelIndex(*cell);
    else
        m_refused.reset();
    m_reason = reason;
    for (const auto &marked : {before, m_refused})
        if (marked && marked->isValid())
            emit dataChanged(*marked, *marked);
}

void DatedListModel::keepInOrder(int row)
{
    // Works on copies because the model's own list may change only after beginMoveRows(). The
    // search also needs the list without the edited entry, since that entry may break the sorted
    // order upper_bound() relies on.
    const DatedEntry entry = m_entries[std::size_t(row)];
    std::vector<DatedEntry> others = m_entries;
    others.erase(others.begin() + row);
    // After the entries of the same date: an edited date joins the end of its day.
    const auto place =
        std::upper_bound(others.begin(), others.end(), entry.date,
                         [](const QDate &date, const DatedEntry &e) { return date < e.date; });
    // The row the entry will have after the move. If row 0 of days 1, 5, 9 becomes day 7, the
    // others are 5 and 9, the target is 1, Qt is told 2, and the result is 5, 7, 9.
    const int target = int(place - others.begin());
    // Qt refuses a move of a row onto its own place, so this case must return before
    // beginMoveRows().
    if (target == row)
        return;
    // Qt counts the destination before the move: one past it when moving down.
    beginMoveRows({}, row, row, {}, target > row ? target + 1 : target);
    m_entries = std::move(others);
    m_entries.insert(m_entries.begin() + target, entry);
    endMoveRows();
}
