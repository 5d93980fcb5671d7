/*
 * Opens a comparison file by its path and turns each way this can fail into one refusal with its
 * reason. The path's status is asked first, which settles a missing file or a folder; the bounded
 * read then gives an error, a kind of file that is not read, or the bytes, which go to the reader.
 */
#include "compare/comparisonfileopen.h"

#include "compare/regularfile.h"

#include <optional>
#include <system_error>
#include <variant>

namespace
{

// Why a file that is there would not open for reading.
ComparisonFileRefusal openingFailure(std::error_code error)
{
    // A file used as a folder on the way, as in a.nakopus/b, also means that nothing exists under
    // the name.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return ComparisonFileRefusal::NotFound;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return ComparisonFileRefusal::NotReadable;
    if (error == std::errc::no_such_device_or_address) // a socket
        return ComparisonFileRefusal::NotAFile;
    return ComparisonFileRefusal::ReadingError;
}

ComparisonFileRefusal kindRefusal(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return ComparisonFileRefusal::Folder;
    case FileKind::Pipe:
        return ComparisonFileRefusal::Pipe;
    case FileKind::Device:
        return ComparisonFileRefusal::Device;
    case FileKind::Other:
        // Shares the return below the switch, which also answers a value outside the enumerators.
        break;
    }
    return ComparisonFileRefusal::NotAFile;
}

} // namespace

std::filesystem::path pathFromUtf8(std::string_view text)
{
    // A path built from char8_t is taken as UTF-8 on every platform, while one built from char
    // follows the native narrow encoding, which on Windows need not be UTF-8.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

ComparisonFileResult openComparisonFile(const std::filesystem::path &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before the error, since status() may set one for a missing path as well.
    if (status.type() == std::filesystem::file_type::not_found || path.empty())
        return refusedFile(ComparisonFileRefusal::NotFound);
    if (error) // a folder on the way that may not be searched, among others
        return refusedFile(openingFailure(error));
    if (status.type() == std::filesystem::file_type::directory)
        return refusedFile(ComparisonFileRefusal::Folder);

    // Up to one byte past the limit, which the reader then refuses.
    const auto read = readRegularFile(path, kMaxComparisonFileBytes);
    // The path can change between the status and the read, so the read's own failures are sorted
    // again.
    if (const auto *error = std::get_if<std::error_code>(&read))
        return refusedFile(openingFailure(*error));
    if (const auto *kind = std::get_if<FileKind>(&read))
        return refusedFile(kindRefusal(*kind));
    return readComparisonFile(std::get<std::string>(read));
}

std::string comparisonFileMessage(std::string_view fileName, ComparisonFileRefusal refusal)
{
    std::string message = "Не удалось открыть файл «";
    message += fileName;
    message += "»: ";
    message += comparisonFileReason(refusal);
    message += '.';
    return message;
}
