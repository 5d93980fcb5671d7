#pragma once

#include <QTableView>

#include <vector>

// A table whose columns first take the width each one needs, its title and its contents
// whole, and then share what the view has left among the columns that grow, in proportion
// to their shares. A view narrower than the needs together scrolls rather than cut a column.
class ColumnSharingTable : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

    // Each column's need and its share of the width left over, by column; a column with no
    // share keeps its need.
    void setColumnWidths(std::vector<int> needs, std::vector<int> shares);
    // The needs together: the columns' width with nothing left over.
    int neededWidth() const;
    // The width a column's title and contents take, as Qt measures them.
    int contentsWidth(int column) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void spread();

    std::vector<int> m_needs;
    std::vector<int> m_shares;
    bool m_spreading = false;
};
