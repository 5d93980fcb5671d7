#pragma once

#include "controls/labelcolor.h"
#include "controls/textdraw.h"

#include <QWidget>

// A static text drawn straight onto its parent: it has no background of its own while
// transparent, sizes itself to its text while auto-sized, and leaves the drawing of the
// text to drawLabelText, which measures as well as paints.
class TextLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Horizontally AlignLeft, AlignRight or AlignHCenter; vertically AlignTop, AlignVCenter
    // or AlignBottom. Left and right are mirrored in a right-to-left label.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    // QFont carries no colour, so the colour of the label's font is kept here.
    LabelColor fontColor() const { return m_fontColor; }
    void setFontColor(const LabelColor &color);
    // While on, "&" underlines the next character and "&&" shows one "&".
    bool showMnemonic() const { return m_showMnemonic; }
    void setShowMnemonic(bool show);
    // Filled with the window's colour behind the text unless the label is transparent.
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // Background, vertical placement, then the text.
    void paint(TextSurface &surface);

    // With auto-size on, fits the label to its measured text; a right-aligned label keeps
    // its right edge.
    void fitToText();

    // Paints and measures through surface instead of the widget's own painter; null
    // returns to the painter. The surface must outlive its use here.
    void setTextSurface(TextSurface *surface);

    // Runs for a left-button press and release on the label, and for the press action of
    // assistive technologies: emits clicked.
    virtual void click();

signals:
    void clicked();
    void entered();
    void left();

protected:
    // Draws the caption into rect, or with Qt::TextDontPrint measures it into rect.
    virtual void drawLabelText(TextSurface &surface, QRect &rect, int flags) = 0;

    // Mirrors the alignment and asks for right-to-left reading in a right-to-left label.
    int withReadingDirection(int flags) const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void textChanged();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_autoSize = true;
    LabelColor m_fontColor = QPalette::WindowText;
    bool m_showMnemonic = true;
    bool m_transparent = false;
    bool m_wordWrap = false;
    bool m_pressed = false;
    TextSurface *m_surface = nullptr;
};
