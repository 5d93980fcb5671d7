#pragma once

#include <QComboBox>

// The editable drop-down list of the ways interest is capitalised, by their index (none,
// monthly, quarterly, half-yearly, yearly), which knows which item the user has selected: the
// item's index after a pick from the list, -1 before the first pick and again as soon as the user
// types into the text. QComboBox's own current index lags behind typing and jumps to an item whose
// text the user happens to have typed when the field is left, so it cannot stand for the selection.
class CapitalisationComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CapitalisationComboBox(QWidget *parent = nullptr);

    int itemIndex() const { return m_itemIndex; }
    // Selects the item, its text in the field, as a pick from the list would, but without
    // announcing a change. With -1, or an index of no item, the list is as it starts: the
    // first item's text in the field and no item selected.
    void setItemIndex(int index);

signals:
    // Once per change of the text or of the selected item, after itemIndex() follows it.
    void changed();

private:
    void onTextEdited();
    void onTextChanged();
    void onActivated(int index);

    int m_itemIndex = -1;
    bool m_typing = false;
    bool m_pickPending = false;
    bool m_leaving = false;
};
