/*
 * Keeps a label's properties, fits the widget to its text and turns mouse input into signals.
 * Setters ignore an unchanged value; those that alter the text's extent refit the label before
 * scheduling a repaint. Painting and fitting both go through drawLabelText, with Qt::TextDontPrint
 * when measuring, so a derived class settles the text's size and its look in one place.
 */
#include "controls/textlabel.h"

#include <QMouseEvent>
#include <QPainter>

// Does not fit the label, since drawLabelText has no body at this stage; a derived constructor
// calls fitToText itself.
TextLabel::TextLabel(QWidget *parent) : QWidget(parent) {}

void TextLabel::textChanged()
{
    fitToText();
    update();
}

void TextLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    textChanged();
}

void TextLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TextLabel::setAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    // Switching auto-size off leaves the label at its present size, as fitToText then returns at
    // once.
    fitToText();
}

void TextLabel::setFontColor(const LabelColor &color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
}

void TextLabel::setShowMnemonic(bool show)
{
    if (show == m_showMnemonic)
        return;
    m_showMnemonic = show;
    textChanged();
}

void TextLabel::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

void TextLabel::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    textChanged();
}

void TextLabel::setTextSurface(TextSurface *surface)
{
    m_surface = surface;
}

int TextLabel::withReadingDirection(int flags) const
{
    if (layoutDirection() != Qt::RightToLeft)
        return flags;
    // Left is the absence of both other flags: clearing right gives left, setting it gives right,
    // and centred text stays centred.
    if (flags & Qt::AlignRight)
        flags &= ~Qt::AlignRight;
    else if (!(flags & Qt::AlignHCenter))
        flags |= Qt::AlignRight;
    return flags | Qt::TextForceRightToLeft;
}

void TextLabel::paint(TextSurface &surface)
{
    QRect rect = this->rect();
    if (!m_transparent)
        surface.fillRect(rect, palette().color(QPalette::Active, QPalette::Window));
    int flags = Qt::TextExpandTabs;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    if (m_alignment & Qt::AlignHCenter)
        flags |= Qt::AlignHCenter;
    else if (m_alignment & Qt::AlignRight)
        flags |= Qt::AlignRight;
    if (m_alignment & (Qt::AlignVCenter | Qt::AlignBottom)) {
        // Measured on a copy, because drawLabelText changes the rectangle it is given.
        QRect measured = rect;
        drawLabelText(surface, measured, flags | Qt::TextDontPrint);
        // In a label 40 high whose text ends at 16, room is 24: bottom alignment moves the text
        // down by 24, centring by 12. Text taller than the label gives a negative room and moves
        // up.
        const int room = height() - (measured.y() + measured.height());
        rect.translate(0, (m_alignment & Qt::AlignBottom) ? room : room / 2);
    }
    drawLabelText(surface, rect, flags);
}

void TextLabel::fitToText()
{
    if (!m_autoSize)
        return;
    // Starts from the present size, so wrapped text is measured against the label's current width.
    QRect rect = this->rect();
    const int flags = Qt::TextExpandTabs | Qt::TextDontPrint | (m_wordWrap ? Qt::TextWordWrap : 0);
    PainterSurface measuring(this);
    drawLabelText(m_surface ? *m_surface : measuring, rect, flags);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const bool keepsRightEdge =
        !(m_alignment & Qt::AlignHCenter) && bool(m_alignment & Qt::AlignRight) != rightToLeft;
    // The shadow's growth has moved the measured rectangle: its far edges give the size.
    const int width = rect.x() + rect.width();
    // A label at x 100 and 80 wide that shrinks to 60 moves to 120, so its right edge stays at
    // 180.
    const int left = keepsRightEdge ? x() + this->width() - width : x();
    setGeometry(left, y(), width, rect.y() + rect.height());
}

void TextLabel::paintEvent(QPaintEvent *)
{
    if (m_surface) {
        paint(*m_surface);
        return;
    }
    QPainter painter(this);
    PainterSurface surface(this, &painter);
    paint(surface);
}

void TextLabel::click()
{
    emit clicked();
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the flag is cleared, and cleared before click, so that whatever the click sets
    // off finds no press pending.
    const bool wasPressed = m_pressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    // Dragging off the label before letting go cancels the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        click();
    QWidget::mouseReleaseEvent(event);
}

void TextLabel::enterEvent(QEnterEvent *event)
{
    emit entered();
    QWidget::enterEvent(event);
}

void TextLabel::leaveEvent(QEvent *event)
{
    emit left();
    QWidget::leaveEvent(event);
}

void TextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        // Both changes can alter the measured size or the edge that is kept, so the label is
        // fitted again; the cases below affect only colours and need just a repaint.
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
