#include "makerlink.h"

QString makerUrl()
{
    return QStringLiteral(NAKOPUS_MAKER_URL);
}

QString makerHost()
{
    return QStringLiteral(NAKOPUS_MAKER_HOST);
}

UrlLabel *createMakerLink(QWidget *parent)
{
    auto *label = new UrlLabel(parent);
    label->setGeometry(66, 47, 199, 25);
    label->setCursor(Qt::PointingHandCursor);

    QFont font;
    font.setFamilies({"Tahoma", "DejaVu Sans", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(21);
    font.setUnderline(true);
    font.setResolveMask(QFont::AllPropertiesResolved);
    label->setFont(font);
    label->setFontColor(QColor(Qt::white));
    label->setTransparent(true);
    label->setShadow({.style = ShadowStyle::None,
                      .color = QPalette::HighlightedText,
                      .size = ShadowSize::Small});
    label->setAction({.verb = ShellVerb::Open, .path = makerUrl()});
    // The same font under the pointer: hovering does not change the link's look.
    label->setHoverFont(font);
    label->setHoverFontColor(QColor(Qt::white));
    label->setCaption(makerHost());
    return label;
}
