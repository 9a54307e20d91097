#include "program.hpp"

#include "console.hpp"
#include "error_line.hpp"
#include "input_buffer.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

namespace {

// A new handler takes no arguments: what the out-of-memory line needs is kept here, set before
// anything can run out.
struct OutOfMemory {
    const char* program = "";
    const Screen* screen = nullptr; // while the dialogs run
    InputBuffer* input = nullptr;   // standard input's reader, where main set it up
};
OutOfMemory running;

// The handlers end the program instead of throwing std::bad_alloc: with memory exhausted early
// enough, the runtime has no room for the exception either, and would abort.

// While the streams are set up they cannot be used: C's unbuffered stderr takes the line.
[[noreturn]] void outOfMemoryAtStart()
{
    ErrorLine line = startLine(running.program, false);
    append(line, "out of memory\n");
    (void)std::fwrite(line.text.data(), 1, line.length, stderr);
    std::_Exit(1);
}

[[noreturn]] void outOfMemory()
{
    std::cout.flush();
    const Screen& screen = *running.screen;
    ErrorLine line = startLine(running.program, screen.showsErrors && !screen.atLineStart);
    append(line, "out of memory");
    writeLine(line);
    if (running.input != nullptr) {
        running.input->giveBack();
    }
    if (ownConsoleWindow()) {
        holdWindow(true);
    }
    std::_Exit(1);
}

} // namespace

int runProgram(const char* program, bool (*dialogs)(Screen&))
{
    running.program = program;
    std::set_new_handler(outOfMemoryAtStart);
    Screen screen = findScreen();
    // The streams' own buffers make each flush a single write, with no locking per character.
    std::ios::sync_with_stdio(false);
    InputBuffer input(screen.typed);
    std::streambuf* const before = std::cin.rdbuf(&input);
    running.input = &input;
    if (screen.typed) {
        watchCtrlC();
    }
    const int status = runDialogs(program, screen, dialogs);
    input.giveBack();
    running.input = nullptr;
    std::cin.rdbuf(before);
    if (ownConsoleWindow()) {
        // After a maximum the screen line is still open; an error line has ended its own.
        holdWindow(status != 0);
    }
    return status;
}

int runDialogs(const char* program, Screen& screen, bool (*dialogs)(Screen&))
{
    running.program = program;
    running.screen = &screen;
    const std::new_handler before = std::set_new_handler(outOfMemory);
    const bool ok = dialogs(screen);
    std::set_new_handler(before);
    running.screen = nullptr;
    return finish(program, ok);
}

int finish(const char* program, bool ok)
{
    std::cout.flush();
    if (!ok) {
        return 1;
    }
    if (!std::cout) {
        ErrorLine line = startLine(program, false);
        append(line, "write error");
        writeLine(line);
        return 1;
    }
    return 0;
}
