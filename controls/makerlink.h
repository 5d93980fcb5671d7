#pragma once

#include "urllabel.h"

// The maker's web address, set at build time, and its bare host name.
QString makerUrl();
QString makerHost();

// The link to the maker's web site that lies over the window's banner: white underlined
// text with no shadow whatever the desktop's colours, since the banner behind it is a fixed
// picture; it opens makerUrl() in the browser when clicked.
UrlLabel *createMakerLink(QWidget *parent);
