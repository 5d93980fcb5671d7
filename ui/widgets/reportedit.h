#pragma once

#include <QPlainTextEdit>

// The report field: plain text whose last line can always be scrolled clear of the
// "Вычислить" button, which the window's fixed form lays over the field's lower-left corner.
class ReportEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ReportEdit(QWidget *parent = nullptr);

    // Keeps a strip of this many pixels at the bottom of the field, inside its frame, free of
    // text: the field's own colour, below the last line when scrolled to the end.
    void setBottomMargin(int pixels);
};
