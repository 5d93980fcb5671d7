#pragma once

#include "compare/comparisonfile.h"

#include <filesystem>
#include <string>
#include <string_view>

// Reads the comparison file at the path: the comparison, or why it did not open (not found,
// a folder, not readable, or the reader's refusal). Only a regular file is read: a pipe or a
// device is refused at once, never waited on. On Windows a path made from UTF-8 text
// goes through pathFromUtf8, one from a QString through QFileInfo::filesystemFilePath(), so
// that a name in any script reaches the file.
ComparisonFileResult openComparisonFile(const std::filesystem::path &path);

// The path named by UTF-8 text, on every platform.
std::filesystem::path pathFromUtf8(std::string_view text);

// The user's message for a file that did not open, the file named as given (UTF-8):
// "Не удалось открыть файл «вклады.nakopus»: это папка."
std::string comparisonFileMessage(std::string_view fileName, ComparisonFileRefusal refusal);
