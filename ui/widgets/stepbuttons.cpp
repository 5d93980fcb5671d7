/*
 * Draws two stacked arrows and turns a left press on one of them into steps of a counter,
 * announced by stepped(). A press records the arrow, starts the timer and takes one step; later
 * timeouts take further steps while the pointer is over that arrow. The mouse handlers, the
 * painting and the timer's slot share the pressed arrow and the under-pointer flag. The button's
 * release, a timeout that finds the hold over, and disabling or hiding the widget all end the hold
 * through release().
 */
#include "ui/widgets/stepbuttons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace
{
// The delays of Qt's own auto-repeating buttons.
constexpr int kRepeatDelayMs = 300;
constexpr int kRepeatIntervalMs = 100;
} // namespace

StepButtons::StepButtons(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &StepButtons::repeat);
}

StepButtons::Arrow StepButtons::arrowAt(QPoint pos) const
{
    if (arrowRect(Arrow::Up).contains(pos))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(pos))
        return Arrow::Down;
    return Arrow::None;
}

QRect StepButtons::arrowRect(Arrow arrow) const
{
    // The lower arrow takes the spare row of an odd height: 21 pixels split into 10 and 11, with
    // no gap between.
    const int upHeight = height() / 2;
    switch (arrow) {
    case Arrow::Up:
        return QRect(0, 0, width(), upHeight);
    case Arrow::Down:
        return QRect(0, upHeight, width(), height() - upHeight);
    case Arrow::None:
        break;
    }
    return {};
}

StepDirection StepButtons::pressedDirection() const
{
    // Callers make sure an arrow is pressed: for None the answer would be Down.
    return m_pressed == Arrow::Up ? StepDirection::Up : StepDirection::Down;
}

void StepButtons::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrowRect(arrow);
        button.state &= ~QStyle::State_HasFocus;
        if (m_pressed == arrow && m_underPointer)
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption indicator = button;
        indicator.rect = button.rect.adjusted(3, 2, -3, -2);
        if (button.state & QStyle::State_Sunken)
            indicator.rect.translate(1, 1);
        style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp
                                                  : QStyle::PE_IndicatorArrowDown,
                               &indicator, &painter, this);
    }
}

void StepButtons::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed != Arrow::None) {
        event->ignore();
        return;
    }
    m_pressed = arrowAt(event->position().toPoint());
    if (m_pressed == Arrow::None)
        return;
    m_underPointer = true;
    update();
    // The timer starts before the step, so that a slot of stepped() that disables or hides the
    // widget finds it running and stops it.
    m_repeat.start(kRepeatDelayMs);
    step(pressedDirection());
}

void StepButtons::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed == Arrow::None)
        return;
    const bool under = arrowAt(event->position().toPoint()) == m_pressed;
    if (under != m_underPointer) {
        m_underPointer = under;
        update();
    }
}

void StepButtons::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release();
}

void StepButtons::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        release();
    QWidget::changeEvent(event);
}

void StepButtons::hideEvent(QHideEvent *event)
{
    release();
    QWidget::hideEvent(event);
}

void StepButtons::repeat()
{
    // A modal box opened by a step ends the hold, as it takes the pointer for itself, and
    // so does the button's release, wherever it happened.
    if (QApplication::activeModalWidget() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        release();
        return;
    }
    // Only the first wait is the long one: an arrow held for 550 ms makes the press's own step and
    // three more, at 300, 400 and 500 ms.
    m_repeat.setInterval(kRepeatIntervalMs);
    // Off the arrow the timer runs on without stepping, so the steps resume when the pointer comes
    // back.
    if (m_underPointer)
        step(pressedDirection());
}

void StepButtons::step(StepDirection direction)
{
    if (!isEnabled())
        return;
    if (direction == StepDirection::Up) {
        if (m_position >= kMax)
            return;
        ++m_position;
    } else {
        if (m_position <= kMin)
            return;
        --m_position;
    }
    emit stepped(direction);
}

void StepButtons::release()
{
    m_repeat.stop();
    if (m_pressed == Arrow::None)
        return;
    m_pressed = Arrow::None;
    m_underPointer = false;
    update();
}
