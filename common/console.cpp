#include "console.hpp"

#include <array>
#include <iostream>
#include <string_view>

#ifdef _WIN32
#include <atomic>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {

// A console handle; the NUL device is a character device too, but no console.
bool isConsole(DWORD stream)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

// Windows runs a control handler on a thread of its own: this flag is what it shares with the
// thread that reads the console.
std::atomic<bool> interrupted{false};

// Ends the program as the system's own handler does on Windows; Wine's would give status 0.
BOOL WINAPI endOnCtrlC(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    interrupted = true;
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

// How long a console read that a Ctrl-C cut short may return before the handler runs.
constexpr DWORD handlerLateByMs = 500;

} // namespace

// A process has one console at most: a console stream is on the one that input is typed at.
Streams findStreams()
{
    Streams streams;
    streams.atTerminal = isConsole(STD_INPUT_HANDLE);
    streams.showsPrompts = streams.atTerminal && isConsole(STD_OUTPUT_HANDLE);
    streams.showsErrors = streams.atTerminal && isConsole(STD_ERROR_HANDLE);
    streams.echoesWhenRead = streams.atTerminal;
    return streams;
}

void watchCtrlC()
{
    (void)SetConsoleCtrlHandler(endOnCtrlC, TRUE);
}

void waitIfInterrupted()
{
    constexpr DWORD step = 10;
    for (DWORD waited = 0; waited < handlerLateByMs && !interrupted; waited += step) {
        Sleep(step);
    }
    if (interrupted) {
        ExitProcess(STATUS_CONTROL_C_EXIT);
    }
}

long typedAhead()
{
    return 0;
}

bool ownConsoleWindow()
{
    DWORD first = 0;
    return isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE) &&
           isConsole(STD_ERROR_HANDLE) && GetConsoleProcessList(&first, 1) == 1;
}

void holdWindow(bool atLineStart)
{
    // One write, after a line end of its own where the cursor stands inside a screen line.
    const std::string_view request = "\nPress Enter to close this window.";
    const std::size_t from = atLineStart ? 1 : 0;
    std::cerr.write(request.data() + from, static_cast<std::streamsize>(request.size() - from));
    std::cerr.flush();
    // What was typed ahead, and the C runtime's end-of-file state after Ctrl-Z, are not the
    // answer to this new question.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    std::array<char, 256> typed{};
    DWORD got = 0;
    while (ReadConsoleA(input, typed.data(), static_cast<DWORD>(typed.size()), &got, nullptr) &&
           got > 0 && typed.at(got - 1) != '\n') {
    }
}

#else

namespace {

// Whether stream is a terminal, and the same one as standard input.
bool isInputTerminal(int stream)
{
    struct stat input{};
    struct stat other{};
    return isatty(stream) != 0 && fstat(STDIN_FILENO, &input) == 0 && fstat(stream, &other) == 0 &&
           input.st_rdev == other.st_rdev;
}

} // namespace

Streams findStreams()
{
    Streams streams;
    streams.atTerminal = isatty(STDIN_FILENO) != 0;
    streams.showsPrompts = streams.atTerminal && isInputTerminal(STDOUT_FILENO);
    streams.showsErrors = streams.atTerminal && isInputTerminal(STDERR_FILENO);
    return streams;
}

void watchCtrlC() {}

void waitIfInterrupted() {}

long typedAhead()
{
    int waiting = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system call's own interface
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0) {
        return 0;
    }
    return waiting;
}

bool ownConsoleWindow()
{
    return false;
}

void holdWindow(bool /*atLineStart*/) {}

#endif
