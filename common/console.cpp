#include "console.hpp"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {

bool isConsole(DWORD stream)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

} // namespace

// A console input handle; the NUL device is a character device too, but no console.
bool inputIsTerminal()
{
    return isConsole(STD_INPUT_HANDLE);
}

bool ownConsoleWindow()
{
    DWORD first = 0;
    return isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE) &&
           isConsole(STD_ERROR_HANDLE) && GetConsoleProcessList(&first, 1) == 1;
}

#else

bool inputIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

bool ownConsoleWindow()
{
    return false;
}

#endif

void holdWindow(int status, Input s)
{
    // After a maximum the screen line is still open; an error line has ended its own.
    if (status == 0) {
        std::cerr << '\n';
    }
    std::cerr << "Press Enter to close this window." << std::flush;
    using Traits = std::char_traits<char>;
    try {
        std::streambuf& in = *std::cin.rdbuf();
        // The rest of the last answer's line is already typed; Enter is asked of a line after it.
        const int lines = s == Input::terminalInLine && std::cin.good() ? 2 : 1;
        std::cin.clear();
        int ch = 0;
        for (int k = 0; k < lines && ch != Traits::eof(); k++) {
            do {
                ch = in.sbumpc();
            } while (ch != Traits::eof() && ch != '\n');
        }
    } catch (const std::ios_base::failure&) {
        // Nothing left to wait for.
    }
}
