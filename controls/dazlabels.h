#pragma once

#include "persistent.h"
#include "textlabel.h"

#include <QObject>

#include <cstdint>
#include <memory>

enum TDazShadowStyle : std::uint8_t {
    shsNone,
    shsFrame,
    shsLeftTop,
    shsLeft,
    shsLeftBottom,
    shsBottom,
    shsRightBottom,
    shsRight,
    shsRightTop,
    shsTop,
};

enum TDazShadowSize : std::uint8_t { ssSmall, ssMedium, ssLong };

// Where a label's shadow lies and how it looks. Every effective change is announced
// through Changed, which the owning label answers by re-measuring and repainting.
class TDazShadow : public QObject, public TDazPersistent
{
    Q_OBJECT
    Q_PROPERTY(TDazShadowStyle Style READ Style WRITE SetStyle NOTIFY OnChange)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor NOTIFY OnChange)
    Q_PROPERTY(TDazShadowSize Size READ Size WRITE SetSize NOTIFY OnChange)

public:
    TDazShadow() = default;

    TDazShadowStyle Style() const { return m_style; }
    void SetStyle(TDazShadowStyle value);
    TColor Color() const { return m_color; }
    void SetColor(const TColor &value);
    TDazShadowSize Size() const { return m_size; }
    void SetSize(TDazShadowSize value);

    static int SizeToPixels(TDazShadowSize size) { return int(size) + 1; }
    int Pixels() const { return SizeToPixels(m_size); }

    virtual void Changed();
    void CopyTo(TDazPersistent *destination) const override;
    const char *ClassName() const override { return metaObject()->className(); }

signals:
    void OnChange(TDazShadow *sender);

private:
    TDazShadowSize m_size = ssSmall;
    TColor m_color = clHighlightText;
    TDazShadowStyle m_style = shsLeftTop;
};

// A label that paints a drop shadow or an outline behind its caption, and turns the
// pointer's entering and leaving into DoMouseEnter and DoMouseLeave.
class TDazCustomLabel : public TextLabel, public TDazPersistent
{
    Q_OBJECT

public:
    explicit TDazCustomLabel(QWidget *parent = nullptr);
    ~TDazCustomLabel() override;

    TDazShadow *Shadow() const { return m_shadow.get(); }
    // Copies the given shadow's settings into the label's own shadow.
    void SetShadow(const TDazShadow *value);

    void DrawLabelText(TextSurface &surface, TextRect &rect, DrawFlags flags) override;

    void CopyTo(TDazPersistent *destination) const override;
    const char *ClassName() const override { return metaObject()->className(); }

protected:
    virtual void DoMouseEnter() = 0;
    virtual void DoMouseLeave() = 0;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void ShadowChanged(TDazShadow *sender);

    std::unique_ptr<TDazShadow> m_shadow;
};

class TDazLabel : public TDazCustomLabel
{
    Q_OBJECT
    Q_PROPERTY(TDazShadow *Shadow READ Shadow WRITE SetShadow)

public:
    explicit TDazLabel(QWidget *parent = nullptr);

protected:
    void DoMouseEnter() override {}
    void DoMouseLeave() override {}
};
