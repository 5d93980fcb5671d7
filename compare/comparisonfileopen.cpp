#include "compare/comparisonfileopen.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <system_error>

namespace
{

// Why a file that is there would not open for reading.
ComparisonFileRefusal openingFailure(std::error_code error)
{
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return ComparisonFileRefusal::NotFound;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return ComparisonFileRefusal::NotReadable;
    return ComparisonFileRefusal::ReadingError;
}

} // namespace

std::filesystem::path pathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

ComparisonFileResult openComparisonFile(const std::filesystem::path &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found || path.empty())
        return refusedFile(ComparisonFileRefusal::NotFound);
    if (error) // a folder on the way that may not be searched, among others
        return refusedFile(openingFailure(error));
    if (status.type() == std::filesystem::file_type::directory)
        return refusedFile(ComparisonFileRefusal::Folder);

    // The C library's open, under the stream on both platforms, leaves its reason in errno.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return refusedFile(openingFailure(std::error_code(errno, std::generic_category())));
    // Up to one byte past the limit, which the reader then refuses.
    std::string bytes;
    char buffer[1 << 16];
    while (bytes.size() <= kMaxComparisonFileBytes) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, std::size_t(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad())
        return refusedFile(ComparisonFileRefusal::ReadingError);
    return readComparisonFile(bytes);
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
