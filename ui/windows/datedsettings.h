#pragma once

#include "numtext/datedtexts.h"

#include <optional>

// The dated window's last deposit, kept between runs in the user's settings (QSettings).

// The deposit kept, or none when nothing was kept yet.
std::optional<DatedTexts> loadDatedTexts();
void saveDatedTexts(const DatedTexts &texts);
