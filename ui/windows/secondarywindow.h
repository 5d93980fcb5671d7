#pragma once

#include "ui/windows/programwindow.h"

// A window of the program beside the main one: Esc closes it as it closes a dialog, Ctrl+W
// (and the platform's other keys for closing a document) as it closes a document. A key
// that a control takes for itself, such as Esc in a cell being edited, stays the control's.
class SecondaryWindow : public ProgramWindow
{
    Q_OBJECT

public:
    explicit SecondaryWindow(char decimalSeparator, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
