#include "console.hpp"
#include "reader.hpp"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <string_view>
#include <windows.h>

namespace {

// The test is GetConsoleMode, since the NUL device is a character device too but no console.
bool isConsole(DWORD stream)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

// Ends the program as the system's own handler does on Windows; Wine's would give status 0. Windows
// runs it on a thread of its own, and ExitProcess there ends the thread that reads too.
BOOL WINAPI endOnCtrlC(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

// How much earlier than the handler a console read that Ctrl-C cut short may return.
constexpr DWORD handlerLateByMs = 500;

// Standard input as the reader's source. At a console it stays in text mode, in which the C runtime
// reads a typed line; a file is read in binary mode, so that its offset counts what was taken (a CR
// is white space to the dialog anyway). Either way read ends the input at a Ctrl-Z itself, since
// Microsoft's runtime may pass on one typed within a line, where Wine's ends the input.
class StandardInput final : public Source {
public:
    explicit StandardInput(bool atTerminal) : typed(atTerminal)
    {
        (void)SetConsoleCtrlHandler(endOnCtrlC, TRUE);
        if (!typed) {
            (void)_setmode(0, _O_BINARY);
        }
    }

    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        if (afterEnd >= 0) {
            return 0;
        }
        const int got = _read(0, buffer, static_cast<unsigned>(size));
        if (got <= 0 && typed) {
            // A console read that Ctrl-C cut short gives nothing too: waiting here for the handler
            // to end the program keeps it from being taken for the end of input or a failed read.
            Sleep(handlerLateByMs);
        }
        if (got < 0) {
            return got;
        }
        const Brought input = beforeCtrlZ(buffer, got);
        if (input.ends) {
            afterEnd = got - input.count;
        }
        return input.count;
    }

    void giveBack(std::ptrdiff_t count) override
    {
        if (!typed) {
            (void)_lseeki64(0, -(count + std::max<std::ptrdiff_t>(afterEnd, 0)), SEEK_CUR);
        }
    }

private:
    bool typed;
    // How many bytes of the last read came after the Ctrl-Z that ends the input; -1 until the input
    // ended.
    std::ptrdiff_t afterEnd = -1;
};

} // namespace

// A process has one console at most, so any console stream is the one that input is typed at.
Streams findStreams()
{
    Streams streams;
    streams.atTerminal = isConsole(STD_INPUT_HANDLE);
    streams.showsPrompts = streams.atTerminal && isConsole(STD_OUTPUT_HANDLE);
    streams.showsErrors = streams.atTerminal && isConsole(STD_ERROR_HANDLE);
    streams.outputsShareScreen = isConsole(STD_OUTPUT_HANDLE) && isConsole(STD_ERROR_HANDLE);
    streams.windowsConsole = streams.atTerminal;
    return streams;
}

Source& standardInput(bool atTerminal)
{
    static StandardInput input(atTerminal);
    return input;
}

bool takeContinued()
{
    return false;
}

bool errorCursorAtLineStart()
{
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    return GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &screen) != 0 &&
           screen.dwCursorPosition.X == 0;
}

void holdOwnWindow(bool atLineStart)
{
    // The window is the program's own if no other process shares its console.
    DWORD first = 0;
    if (!isConsole(STD_INPUT_HANDLE) || !isConsole(STD_OUTPUT_HANDLE) ||
        !isConsole(STD_ERROR_HANDLE) || GetConsoleProcessList(&first, 1) != 1) {
        return;
    }
    // One write, which starts with a line end if the cursor stands inside a screen line.
    const std::string_view request = "\nPress Enter to close this window.";
    const std::size_t from = atLineStart ? 1 : 0;
    std::cerr.write(request.data() + from, static_cast<std::streamsize>(request.size() - from));
    // Neither what was typed ahead nor the C runtime's end-of-file state after Ctrl-Z answers this
    // new question.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    std::array<char, 256> typed{};
    DWORD got = 0;
    while (ReadConsoleA(input, typed.data(), static_cast<DWORD>(typed.size()), &got, nullptr) &&
           got > 0 && typed.at(got - 1) != '\n') {
    }
}
