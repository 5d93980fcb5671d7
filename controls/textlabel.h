#pragma once

#include "labelcolor.h"
#include "textdraw.h"

#include <QWidget>

#include <cstdint>

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// A static text drawn straight onto its parent: it has no background of its own while
// Transparent, sizes itself to its text while AutoSize, and leaves the drawing of the text
// to DrawLabelText, which measures as well as paints.
class TextLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    explicit TextLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    // The background, filled unless Transparent; by default the parent's window colour.
    TColor Color() const { return m_color; }
    void SetColor(const TColor &value);
    // QFont carries no colour, so the colour of the label's font is kept here.
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(const TColor &value);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout value);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);

    // Draws the caption into rect, or with dtCalcRect measures it into rect.
    virtual void DrawLabelText(TextSurface &surface, TextRect &rect, DrawFlags flags) = 0;

    // The paint step: background, vertical placement, then the text.
    void PaintLabel(TextSurface &surface);

    // The auto-size step: with AutoSize on, fits the label to its measured text; a
    // right-justified label keeps its right edge.
    void AdjustBounds();

    // Paints and measures through surface instead of the widget's own painter; null
    // returns to the painter. The surface must outlive its use here.
    void SetTextSurface(TextSurface *surface);

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    // The control's click processing: fires OnClick.
    virtual void Click();
    virtual void MouseEnter();
    virtual void MouseLeave();

    // Mirrors the alignment and asks for right-to-left reading in a right-to-left label.
    DrawFlags DrawTextBiDiModeFlags(DrawFlags flags) const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void textChanged();

    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
    TColor m_color = clBtnFace;
    TColor m_fontColor = clWindowText;
    TTextLayout m_layout = tlTop;
    bool m_showAccelChar = true;
    bool m_transparent = false;
    bool m_wordWrap = false;
    bool m_pressed = false;
    TextSurface *m_surface = nullptr;
};
