#pragma once

#include "controls/shadowlabel.h"
#include "controls/shellaction.h"

#include <QFont>

#include <optional>

// A link: shows its hover font while the pointer is over it, and on a click asks the
// desktop to carry out its action. A label with no action to carry out emits clicked(); when
// the desktop replies that it could not carry the action out, the label emits actionFailed(),
// for whoever shows the program's messages to say so.
class UrlLabel : public ShadowLabel
{
    Q_OBJECT

public:
    explicit UrlLabel(QWidget *parent = nullptr);

    const LinkAction &action() const { return m_action; }
    void setAction(const LinkAction &action) { m_action = action; }
    QFont hoverFont() const { return m_hoverFont; }
    void setHoverFont(const QFont &font) { m_hoverFont = font; }
    LabelColor hoverFontColor() const { return m_hoverFontColor; }
    void setHoverFontColor(const LabelColor &color) { m_hoverFontColor = color; }

    // Asks the desktop to carry out the action, or emits clicked() when there is none.
    void click() override;

signals:
    // The desktop could not carry out the action of a click: nothing opens the path, or the
    // path is gone.
    void actionFailed(const LinkAction &action);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct FontAttributes {
        QFont font;
        LabelColor color;
    };

    void applyFontAttributes(const FontAttributes &source);

    QFont m_hoverFont;
    LabelColor m_hoverFontColor = QColor(Qt::red);
    // The label's own font while the pointer is over it; empty at rest.
    std::optional<FontAttributes> m_savedFont;
    LinkAction m_action;
};
