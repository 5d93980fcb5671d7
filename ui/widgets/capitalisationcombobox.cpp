#include "ui/widgets/capitalisationcombobox.h"

#include "report/capitalisationnames.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

CapitalisationComboBox::CapitalisationComboBox(QWidget *parent) : QComboBox(parent)
{
    for (const CapitalisationName &name : kCapitalisationNames)
        addItem(QString::fromUtf8(name.item));
    setMaxVisibleItems(8);

    auto *edit = new QLineEdit(this);
    // The combo box matches the text against the items when its field is left or Enter
    // is pressed, and reports that as a pick. Bracketing its handler tells such a match
    // from a real pick.
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_leaving = true; });
    setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_leaving = false; });

    // A typed text stays as typed: no completion into an item.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);

    connect(edit, &QLineEdit::textEdited, this, &CapitalisationComboBox::onTextEdited);
    connect(this, &QComboBox::editTextChanged, this, &CapitalisationComboBox::onTextChanged);
    connect(this, &QComboBox::activated, this, &CapitalisationComboBox::onActivated);
    setItemIndex(-1);
}

void CapitalisationComboBox::setItemIndex(int index)
{
    if (index < 0 || index >= count())
        index = -1;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(std::max(index, 0));
        setEditText(itemText(std::max(index, 0)));
    }
    m_itemIndex = index;
    m_typing = false;
    m_pickPending = false;
}

void CapitalisationComboBox::onTextEdited()
{
    // Emitted just before the text change itself.
    m_itemIndex = -1;
    m_typing = true;
}

void CapitalisationComboBox::onTextChanged()
{
    if (m_typing) {
        m_typing = false;
        emit changed();
        return;
    }
    // A pick writes the item's text first and announces the pick afterwards.
    m_pickPending = true;
}

void CapitalisationComboBox::onActivated(int index)
{
    if (m_leaving)
        return;
    const bool changedNow = m_pickPending || index != m_itemIndex;
    m_pickPending = false;
    m_itemIndex = index;
    if (changedNow)
        emit changed();
}
