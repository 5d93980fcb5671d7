#include "ui/widgets/reportedit.h"

ReportEdit::ReportEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    // The strip below the text is the field's, not the window's.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ReportEdit::setBottomMargin(int pixels)
{
    setViewportMargins(0, 0, 0, pixels);
}
