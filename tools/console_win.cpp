#include "tools/console.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace
{

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.pop_back(); // the terminating null
    return converted;
}

bool isConsole(DWORD standardHandle)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

// A console shows the report's bytes as UTF-8 while the tool runs, and gets its own code page
// back afterwards; a pipe or a file takes the bytes as they are.
class Utf8Console
{
public:
    Utf8Console()
        : m_console(isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE)),
          m_previousCodePage(GetConsoleOutputCP())
    {
        if (!m_console)
            return;
        SetConsoleOutputCP(CP_UTF8);
        // A console decodes every write on its own, and a stream on a console is unbuffered:
        // MinGW's printf would hand it a character's two bytes in two writes, each shown as a
        // replacement mark. Buffered, every text the tool prints reaches it whole (only the
        // schedule outgrows the buffer, and its rows are ASCII).
        for (FILE *stream : {stdout, stderr})
            std::setvbuf(stream, nullptr, _IOFBF, 1 << 16);
    }
    ~Utf8Console()
    {
        if (!m_console)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        SetConsoleOutputCP(m_previousCodePage);
    }
    Utf8Console(const Utf8Console &) = delete;
    Utf8Console &operator=(const Utf8Console &) = delete;

private:
    bool m_console;
    UINT m_previousCodePage;
};

} // namespace

char userDecimalSeparator()
{
    wchar_t separator[8] = {};
    // The length counts the terminating null.
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    if (length == 2 && separator[0] > 0 && separator[0] < 0x80)
        return static_cast<char>(separator[0]);
    return '.';
}

// wmain (linked with -municode): the arguments as the user typed them, whatever the code page,
// which the narrow main would have squeezed through.
int wmain(int argc, wchar_t **argv)
{
    // Line ends as written: a text-mode stream would turn every \n into \r\n.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const Utf8Console console;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(utf8(argv[i]));
    return runTool(arguments);
}
