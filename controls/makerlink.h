#pragma once

#include "controls/urllabel.h"

#include <QString>

// What the banner's link reads and what it opens.
struct MakerLinkTarget {
    QString caption;
    QString path;

    bool operator==(const MakerLinkTarget &) const = default;
};

// The maker's web address when the build names one, captioned with its bare host name;
// without one, the user guide installed with the program, found from the folder the program
// runs from (guidePath is the guide's path relative to that folder, as the build lays it out).
MakerLinkTarget makerLinkTarget(const QString &webAddress, const QString &programFolder,
                                const QString &guidePath);

// The target of this build, for the program that is running.
MakerLinkTarget makerLinkTarget();

// The link that lies over the window's banner: white underlined text with no shadow whatever
// the desktop's colours, since the banner behind it is a fixed picture; it opens
// makerLinkTarget() with the desktop's "open" verb when clicked.
UrlLabel *createMakerLink(QWidget *parent);
