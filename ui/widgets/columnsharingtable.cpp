/*
 * Gives a table's columns their needed widths and shares the view's leftover width among the
 * growing ones. New widths and resizes of the view both end in the same pass over the header's
 * sections, which works from the stored needs and shares. Without a model that pass does nothing,
 * so the widths wait for a later call.
 */
#include "ui/widgets/columnsharingtable.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

void ColumnSharingTable::setColumnWidths(std::vector<int> needs, std::vector<int> shares)
{
    m_needs = std::move(needs);
    m_shares = std::move(shares);
    // One share for each need, with 0 for the missing ones, as spread() indexes both lists by
    // column.
    m_shares.resize(m_needs.size(), 0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header's minimum is lowered where necessary but not raised, so that the narrowest need
    // stays allowed.
    if (!m_needs.empty())
        horizontalHeader()->setMinimumSectionSize(
            std::min(horizontalHeader()->minimumSectionSize(),
                     *std::min_element(m_needs.begin(), m_needs.end())));
    spread();
}

int ColumnSharingTable::neededWidth() const
{
    return std::accumulate(m_needs.begin(), m_needs.end(), 0);
}

int ColumnSharingTable::contentsWidth(int column) const
{
    return std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
}

void ColumnSharingTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    spread();
}

void ColumnSharingTable::spread()
{
    // A section's new width may show or hide a scroll bar, which resizes the view again.
    if (!model() || m_spreading)
        return;
    m_spreading = true;
    const std::size_t columns = std::min(m_needs.size(), std::size_t(model()->columnCount()));
    const int room = std::max(viewport()->width() - neededWidth(), 0);
    const int shares = std::accumulate(m_shares.begin(), m_shares.end(), 0);
    std::vector<int> extra(columns, 0);
    int given = 0;
    for (std::size_t column = 0; column < columns && shares > 0; ++column) {
        // Needs 100, 60, 40 with shares 0, 1, 2 in 301 pixels: the room is 101, the shares give 33
        // and 67, and the pixel left over makes the last 68.
        extra[column] = int(qint64(room) * m_shares[column] / shares);
        given += extra[column];
    }
    // The pixels that do not share out go to the last growing columns, one each.
    for (std::size_t column = columns; column-- > 0 && given < room;)
        if (m_shares[column] > 0) {
            ++extra[column];
            ++given;
        }
    for (std::size_t column = 0; column < columns; ++column)
        horizontalHeader()->resizeSection(int(column), m_needs[column] + extra[column]);
    m_spreading = false;
}
