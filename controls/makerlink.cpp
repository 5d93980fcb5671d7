#include "controls/makerlink.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

MakerLinkTarget makerLinkTarget(const QString &webAddress, const QString &programFolder,
                                const QString &guidePath)
{
    if (!webAddress.isEmpty())
        return {QUrl(webAddress).host(), webAddress};
    // A plain path from the program's own folder, never a build folder's: the guide is found
    // wherever the program was installed or unpacked.
    return {QStringLiteral("Руководство пользователя"),
            QDir::cleanPath(programFolder + QLatin1Char('/') + guidePath)};
}

MakerLinkTarget makerLinkTarget()
{
    return makerLinkTarget(QStringLiteral(NAKOPUS_MAKER_URL),
                           QCoreApplication::applicationDirPath(),
                           QStringLiteral(NAKOPUS_USER_GUIDE));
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
    const MakerLinkTarget target = makerLinkTarget();
    label->setAction({.verb = ShellVerb::Open, .path = target.path});
    // The same font under the pointer: hovering does not change the link's look.
    label->setHoverFont(font);
    label->setHoverFontColor(QColor(Qt::white));
    label->setCaption(target.caption);
    return label;
}
