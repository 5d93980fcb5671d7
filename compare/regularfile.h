#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

// What a path named when it was not a regular file.
enum class FileKind : std::uint8_t { Folder, Pipe, Device, Other };

// The first bytes of the regular file at the path, up to one past `limit`; the system's reason
// when it could not be opened or read; or what else the path named. The path is opened without
// waiting and its kind taken from what was opened, so that a pipe or a device, whose read could
// wait for ever, is refused at once, even one put there after a look at the path. One file per
// platform (regularfile_posix.cpp, regularfile_win.cpp).
std::variant<std::string, std::error_code, FileKind>
readRegularFile(const std::filesystem::path &path, std::size_t limit);
