/*
 * Opens the path, asks the open descriptor for its kind, and reads only a regular file, in chunks
 * until its end or past the limit. Each failure returns early, and the descriptor's owner closes
 * it on the way out.
 */
#include "compare/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Closes the descriptor when it goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { ::close(m_descriptor); }
    // A copy would close the same number twice, the second time perhaps another file's.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

private:
    int m_descriptor;
};

// Call it right after the failure: errno is copied into the result before Descriptor's destructor
// runs close, which may change it.
std::error_code systemError()
{
    return {errno, std::generic_category()};
}

FileKind kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Other;
}

} // namespace

std::variant<std::string, std::error_code, FileKind>
readRegularFile(const std::filesystem::path &path, std::size_t limit)
{
    // Non-blocking, a pipe with no writer opens at once instead of waiting for one.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return systemError();
    const Descriptor open(descriptor);
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return systemError();
    if (!S_ISREG(status.st_mode))
        return kindOf(status.st_mode);

    std::string bytes;
    char buffer[1 << 16];
    // A file of exactly `limit` bytes gets one more read, which returns 0; a result longer than
    // `limit` therefore means the file is too.
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError();
        if (got == 0)
            break;
        bytes.append(buffer, std::size_t(got));
    }
    return bytes;
}
