#include "program.hpp"

#include "console.hpp"
#include "error_line.hpp"
#include "screen.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

namespace {

// A new handler takes no arguments: what the out-of-memory line needs is kept here, set before
// anything can run out.
struct Running {
    const char* program = "";
    const Dialog* dialog = nullptr; // while the dialogs run
    InputBuffer* input = nullptr;   // standard input's reader, where main set it up
    std::new_handler before = nullptr;
};
Running running;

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
    ErrorLine line = startErrorLine(*running.dialog);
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

void startProgram(Program& program, const char* name)
{
    running.program = name;
    std::set_new_handler(outOfMemoryAtStart);
    program.dialog.program = name;
    program.dialog.streams = findStreams();
    // The streams' own buffers make each flush a single write, with no locking per character.
    std::ios::sync_with_stdio(false);
    program.input.readFrom(program.dialog.streams.atTerminal);
    program.inputBefore = std::cin.rdbuf(&program.input);
    running.input = &program.input;
    if (program.dialog.streams.atTerminal) {
        watchCtrlC();
    }
    watchMemory(program.dialog);
}

int endProgram(Program& program, bool ok)
{
    unwatchMemory();
    program.input.giveBack();
    running.input = nullptr;
    std::cin.rdbuf(program.inputBefore);
    const int status = finish(program.dialog.program, ok);
    if (ownConsoleWindow()) {
        // After a maximum the screen line is still open; an error line has ended its own.
        holdWindow(status != 0);
    }
    return status;
}

void watchMemory(const Dialog& dialog)
{
    running.dialog = &dialog;
    running.before = std::set_new_handler(outOfMemory);
}

void unwatchMemory()
{
    std::set_new_handler(running.before);
    running.dialog = nullptr;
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
