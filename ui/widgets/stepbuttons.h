#pragma once

#include "numtext/steps.h"

#include <QTimer>
#include <QWidget>

// A pair of arrow buttons, up above down, that steps a hidden position and reports the
// direction of every step. A step happens on the press and again at the auto-repeat rate
// while the arrow is held under the pointer. At either end of the range, or while
// disabled, the arrow does nothing. It never takes the keyboard focus.
class StepButtons : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMin = -32000;
    static constexpr int kMax = 32000;

    explicit StepButtons(QWidget *parent = nullptr);

    int position() const { return m_position; }

    // One step as a press on that arrow makes it, without the hold: for assistive
    // technologies, which press the arrows through their actions.
    void step(StepDirection direction);

signals:
    void stepped(StepDirection direction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class Arrow { None, Up, Down };

    Arrow arrowAt(QPoint pos) const;
    QRect arrowRect(Arrow arrow) const;
    StepDirection pressedDirection() const;
    void repeat();
    void release();

    int m_position = 1;
    Arrow m_pressed = Arrow::None;
    bool m_underPointer = false;
    QTimer m_repeat;
};
