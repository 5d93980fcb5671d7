/*
 * Opens a path, checks through the open descriptor that it is a regular file, and only then reads
 * its bytes. The check and the reads go through the same descriptor, so they concern the same file
 * even if the path is renamed or replaced meanwhile.
 */
#include "compare/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace
{

// Closes the descriptor when it goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { _close(m_descriptor); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

private:
    int m_descriptor;
};

std::error_code systemError()
{
    return {errno, std::generic_category()};
}

FileKind kindOf(unsigned mode)
{
    switch (mode & _S_IFMT) {
    case _S_IFDIR:
        return FileKind::Folder;
    case _S_IFIFO:
        return FileKind::Pipe;
    case _S_IFCHR:
        return FileKind::Device;
    default:
        return FileKind::Other;
    }
}

} // namespace

std::variant<std::string, std::error_code, FileKind>
readRegularFile(const std::filesystem::path &path, std::size_t limit)
{
    // Opening a pipe or a device ("CON", "NUL") does not wait here; only a read from one would.
    const int descriptor = _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0)
        return systemError();
    const Descriptor open(descriptor);
    struct _stat64 status = {};
    // The error code is built from errno before the descriptor's destructor runs, so _close cannot
    // overwrite it.
    if (_fstat64(descriptor, &status) != 0)
        return systemError();
    if ((status.st_mode & _S_IFMT) != _S_IFREG)
        return kindOf(status.st_mode);

    std::string bytes;
    char buffer[1 << 16];
    // Stops once more than limit bytes are held, so a result longer than limit means the file did
    // not fit. The excess is at most one buffer: with limit 10, a 100-byte file comes back whole.
    while (bytes.size() <= limit) {
        const int got = _read(descriptor, buffer, sizeof buffer);
        if (got < 0)
            return systemError();
        if (got == 0)
            break;
        bytes.append(buffer, std::size_t(got));
    }
    return bytes;
}
