#pragma once

#include "dazaction.h"
#include "dazlabels.h"

#include <QFont>

#include <memory>
#include <optional>

// A link: shows FontHover while the pointer is over it, and on a click asks the desktop
// to carry out its Action. A click the desktop accepts is consumed; any other click
// reaches OnClick.
class TDazURLLabel : public TDazLabel
{
    Q_OBJECT
    Q_PROPERTY(TDazAction *Action READ Action WRITE SetAction)
    Q_PROPERTY(QFont FontHover READ FontHover WRITE SetFontHover)
    Q_PROPERTY(TColor FontHoverColor READ FontHoverColor WRITE SetFontHoverColor)

public:
    explicit TDazURLLabel(QWidget *parent = nullptr);
    ~TDazURLLabel() override;

    TDazAction *Action() const { return m_action.get(); }
    // Copies the given action's verb and path into the label's own action.
    void SetAction(const TDazAction *value);
    QFont FontHover() const { return m_fontHover; }
    void SetFontHover(const QFont &value) { m_fontHover = value; }
    TColor FontHoverColor() const { return m_fontHoverColor; }
    void SetFontHoverColor(const TColor &value) { m_fontHoverColor = value; }

    void CopyTo(TDazPersistent *destination) const override;

protected:
    void Click() override;
    void DoMouseEnter() override;
    void DoMouseLeave() override;

private:
    struct FontAttributes {
        QFont font;
        TColor color;
    };

    void applyFontAttributes(const FontAttributes &source);

    QFont m_fontHover;
    TColor m_fontHoverColor = clRed;
    // The label's own font while the pointer is over it; empty at rest.
    std::optional<FontAttributes> SavedFont;
    std::unique_ptr<TDazAction> m_action;
};
