/*
 * Builds column headers for the derived tables from their own title(), leaving other roles and row
 * headers empty.
 */
#include "ui/models/texttablemodel.h"

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    return title(section).replace(QLatin1Char(' '), QLatin1Char('\n'));
}
