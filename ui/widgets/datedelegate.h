#pragma once

#include <QDate>
#include <QDateEdit>
#include <QStyledItemDelegate>

// A date field as the program's windows have it: DD.MM.YYYY, a calendar pop-up, a range.
class DateField : public QDateEdit
{
    Q_OBJECT

public:
    DateField(QDate first, QDate last, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// Edits a table's dates in a DateField within a range.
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
