/*
 * Gives table cells that hold a date a calendar field limited to the delegate's range, set up by
 * the same function that other date fields can call.
 */
#include "ui/datedelegate.h"

#include <QDateEdit>

void setUpDateEdit(QDateEdit &edit, QDate first, QDate last)
{
    edit.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit.setCalendarPopup(true);
    edit.setDateRange(first, last);
}

DateDelegate::DateDelegate(QDate first, QDate last, QObject *parent)
    : QStyledItemDelegate(parent), m_first(first), m_last(last)
{
}

QWidget *DateDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // The type of the cell's value decides, not its column: anything but a QDate keeps the stock
    // editor.
    if (index.data(Qt::EditRole).userType() != QMetaType::QDate)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *edit = new QDateEdit(parent);
    setUpDateEdit(*edit, m_first, m_last);
    return edit;
}
