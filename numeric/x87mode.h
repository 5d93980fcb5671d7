#pragma once

#include <cstdint>

// Every Extended step runs on the x87 unit, and the figures need it at a 64-bit significand
// with rounding to nearest. A C runtime may start a program otherwise (Windows' own default
// for 64-bit programs is a 53-bit significand), and a driver or plug-in loaded into the
// process may change it later; the programs set it at start, and every calculation checks
// it on entry.

// The unit's control word as it stands.
std::uint16_t x87ControlWord();
void loadX87ControlWord(std::uint16_t word);

// Precision control to a 64-bit significand and rounding to nearest; the exception masks
// and everything else in the control word stay as they are.
void setX87Mode();

bool x87ModeIsSet();

// At the entry of a calculation: puts the mode right if something has changed it.
inline void ensureX87Mode()
{
    if (!x87ModeIsSet())
        setX87Mode();
}
