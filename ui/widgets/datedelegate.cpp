#include "ui/widgets/datedelegate.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

DateField::DateField(QDate first, QDate last, QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setDateRange(first, last);
}

// QDateEdit sizes itself as a spin box, but with its calendar pop-up it is drawn as a combo
// box, whose drop-down arrow some styles (Windows) draw wider than the spin buttons: the
// field is made wide enough for the longest date beside either.
QSize DateField::sizeHint() const
{
    QSize hint = QDateEdit::sizeHint();
    const QString longest = textFromDateTime(maximumDateTime()) + QLatin1Char(' ');
    const QSize text(fontMetrics().horizontalAdvance(longest) + 2, hint.height());
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    hint.setWidth(std::max(
        hint.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width()));
    return hint;
}

QSize DateField::minimumSizeHint() const
{
    return sizeHint();
}

DateDelegate::DateDelegate(QDate first, QDate last, QObject *parent)
    : QStyledItemDelegate(parent), m_first(first), m_last(last)
{
}

QWidget *DateDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.data(Qt::EditRole).userType() != QMetaType::QDate)
        return QStyledItemDelegate::createEditor(parent, option, index);
    return new DateField(m_first, m_last, parent);
}
