#pragma once

#include <string>

// A text as the user typed it, as an offer's words show it or another window takes it back.

// The text without the blanks around it.
std::string trimmedText(const std::string &text);

// The text as if typed with the other decimal separator: the two change places.
void swapSeparators(std::string &text, char separator, char other);
