#include "textlabel.h"

#include <QMouseEvent>
#include <QPainter>

TextLabel::TextLabel(QWidget *parent) : QWidget(parent) {}

void TextLabel::textChanged()
{
    AdjustBounds();
    update();
}

void TextLabel::SetCaption(const QString &value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    textChanged();
}

void TextLabel::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    update();
}

void TextLabel::SetAutoSize(bool value)
{
    if (value == m_autoSize)
        return;
    m_autoSize = value;
    AdjustBounds();
}

void TextLabel::SetColor(const TColor &value)
{
    if (value == m_color)
        return;
    m_color = value;
    update();
}

void TextLabel::SetFontColor(const TColor &value)
{
    if (value == m_fontColor)
        return;
    m_fontColor = value;
    update();
}

void TextLabel::SetLayout(TTextLayout value)
{
    if (value == m_layout)
        return;
    m_layout = value;
    update();
}

void TextLabel::SetShowAccelChar(bool value)
{
    if (value == m_showAccelChar)
        return;
    m_showAccelChar = value;
    textChanged();
}

void TextLabel::SetTransparent(bool value)
{
    if (value == m_transparent)
        return;
    m_transparent = value;
    update();
}

void TextLabel::SetWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    textChanged();
}

void TextLabel::SetTextSurface(TextSurface *surface)
{
    m_surface = surface;
}

DrawFlags TextLabel::DrawTextBiDiModeFlags(DrawFlags flags) const
{
    if (layoutDirection() != Qt::RightToLeft)
        return flags;
    if (flags & dtRight)
        flags &= ~DrawFlags(dtRight);
    else if (!(flags & dtCenter))
        flags |= dtRight;
    return flags | dtRtlReading;
}

void TextLabel::PaintLabel(TextSurface &surface)
{
    TextRect rect{0, 0, width(), height()};
    if (!m_transparent)
        surface.fillRect(rect, m_color.resolve(palette()));
    static constexpr DrawFlags alignments[] = {dtLeft, dtRight, dtCenter};
    const DrawFlags flags =
        dtExpandTabs | (m_wordWrap ? DrawFlags(dtWordBreak) : 0) | alignments[m_alignment];
    if (m_layout != tlTop) {
        TextRect measured = rect;
        DrawLabelText(surface, measured, flags | dtCalcRect);
        const int room = height() - measured.bottom;
        rect.offset(0, m_layout == tlBottom ? room : room / 2);
    }
    DrawLabelText(surface, rect, flags);
}

void TextLabel::AdjustBounds()
{
    if (!m_autoSize)
        return;
    TextRect rect{0, 0, width(), height()};
    const DrawFlags flags = dtExpandTabs | dtCalcRect | (m_wordWrap ? DrawFlags(dtWordBreak) : 0);
    if (m_surface) {
        DrawLabelText(*m_surface, rect, flags);
    } else {
        PainterSurface measuring(nullptr, this);
        DrawLabelText(measuring, rect, flags);
    }
    const bool rightJustified =
        (m_alignment == taRightJustify) != (layoutDirection() == Qt::RightToLeft) &&
        m_alignment != taCenter;
    const int left = rightJustified ? x() + width() - rect.right : x();
    setGeometry(left, y(), rect.right, rect.bottom);
}

void TextLabel::paintEvent(QPaintEvent *)
{
    if (m_surface) {
        PaintLabel(*m_surface);
        return;
    }
    QPainter painter(this);
    PainterSurface surface(&painter, this);
    PaintLabel(surface);
}

void TextLabel::Click()
{
    emit OnClick();
}

void TextLabel::MouseEnter()
{
    emit OnMouseEnter();
}

void TextLabel::MouseLeave()
{
    emit OnMouseLeave();
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        Click();
    QWidget::mouseReleaseEvent(event);
}

void TextLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    QWidget::mouseDoubleClickEvent(event);
}

void TextLabel::enterEvent(QEnterEvent *event)
{
    MouseEnter();
    QWidget::enterEvent(event);
}

void TextLabel::leaveEvent(QEvent *event)
{
    MouseLeave();
    QWidget::leaveEvent(event);
}

void TextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        textChanged();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
