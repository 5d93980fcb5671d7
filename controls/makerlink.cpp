#include "makerlink.h"

QString makerUrl()
{
    return QStringLiteral(NAKOPUS_MAKER_URL);
}

QString makerHost()
{
    return QStringLiteral(NAKOPUS_MAKER_HOST);
}

TDazURLLabel *createMakerLinkLabel(QWidget *parent)
{
    auto *label = new TDazURLLabel(parent);
    label->setObjectName("DazURLLabel1");
    label->setGeometry(66, 47, 199, 25);
    label->setCursor(Qt::PointingHandCursor);

    QFont font;
    font.setFamilies({"Tahoma", "DejaVu Sans", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(21);
    font.setUnderline(true);
    font.setResolveMask(QFont::AllPropertiesResolved);
    label->setFont(font);
    label->SetFontColor(clWindow);
    label->SetTransparent(true);

    TDazShadow shadow;
    shadow.SetStyle(shsNone);
    shadow.SetColor(clHighlightText);
    shadow.SetSize(ssSmall);
    label->SetShadow(&shadow);

    TDazAction action(label);
    action.SetOperation(actOpen);
    action.SetActionPath(makerUrl());
    label->SetAction(&action);

    label->SetFontHover(font);
    label->SetFontHoverColor(clWindow);
    label->SetCaption(makerHost());
    return label;
}
