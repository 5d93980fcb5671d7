#pragma once

#include <QDate>
#include <QStyledItemDelegate>

// Edits a table's dates in a date field with a calendar pop-up, DD.MM.YYYY, within a range.
class DateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DateDelegate(QDate first, QDate last, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    QDate m_first;
    QDate m_last;
};

// A date field as the program's windows have it: DD.MM.YYYY, a calendar pop-up, a range.
class QDateEdit;
void setUpDateEdit(QDateEdit &edit, QDate first, QDate last);
