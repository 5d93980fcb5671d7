#pragma once

// The program's title: the window's caption and the caption of its error reports.
inline constexpr const char *kProgramTitle = "Накопус";
