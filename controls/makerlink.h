#pragma once

#include "urllabel.h"

// The maker's web address, set at build time, and its bare host name.
QString makerUrl();
QString makerHost();

// The link to the maker's web site that lies over the window's banner: underlined text in
// the window-background colour with no shadow, opening makerUrl() in the browser when
// clicked.
UrlLabel *createMakerLink(QWidget *parent);
