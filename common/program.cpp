#include "program.hpp"

#include "console.hpp"
#include "error_line.hpp"
#include "reader.hpp"
#include "screen.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string_view>

namespace {

// The program's global state. A new handler takes no arguments, so what the out-of-memory line
// needs is kept here, set before anything can run out.
struct Running {
    Dialog* dialog = nullptr; // from the start of the program, or while a test's dialogs run
    std::new_handler before = nullptr;
};
Running running;

// Standard input's reader is global too, so that its 64 KiB block is not on the stack, where
// stackmax's array is then the largest local. It is all zero bytes until its first read, so it
// takes no room in the program's file, nor in memory until then.
Reader reader;

// The handlers end the program instead of throwing std::bad_alloc: if memory runs out early enough,
// the runtime has no room for the exception either and would abort.

[[noreturn]] void outOfMemoryAtStart()
{
    // The standard streams are not set up yet, so C's stderr takes the line.
    Fault fault;
    fault.reason = Reason::outOfMemory;
    const ErrorLine line = composeErrorLine(running.dialog->program, fault);
    const std::string_view text = line.view();
    (void)std::fwrite(text.data(), 1, text.size(), stderr);
    std::_Exit(1);
}

[[noreturn]] void outOfMemory()
{
    std::cout.flush();
    Fault fault;
    fault.reason = Reason::outOfMemory;
    writeErrorLine(*running.dialog, running.dialog->cursor, fault);
    running.dialog->input->giveBack();
    if (ownConsoleWindow()) {
        holdWindow(cursorAtLineStart(running.dialog->cursor));
    }
    std::_Exit(1);
}

} // namespace

void startProgram(Dialog& dialog, const char* name)
{
    dialog.program = name;
    running.dialog = &dialog;
    const std::new_handler before = std::set_new_handler(outOfMemoryAtStart);
    dialog.streams = findStreams();
    // The streams' own buffers make each flush a single write, with no locking per character.
    std::ios::sync_with_stdio(false);
    reader.readFrom(standardInput(dialog.streams.atTerminal));
    dialog.input = &reader;
    watchCtrlC();
    std::set_new_handler(before);
    watchMemory(dialog);
}

int endProgram(Dialog& dialog, bool ok)
{
    unwatchMemory();
    endTypedLine(dialog, dialog.cursor);
    const int status = finish(dialog, ok);
    // Not before finish: once given back, the input counts as ended.
    dialog.input->giveBack();
    if (ownConsoleWindow()) {
        holdWindow(cursorAtLineStart(dialog.cursor));
    }
    return status;
}

void watchMemory(Dialog& dialog)
{
    running.dialog = &dialog;
    running.before = std::set_new_handler(outOfMemory);
}

void unwatchMemory()
{
    std::set_new_handler(running.before);
    running.dialog = nullptr;
}

int finish(Dialog& dialog, bool ok)
{
    std::cout.flush();
    if (!ok) {
        return 1;
    }
    if (!std::cout) {
        Fault fault;
        fault.reason = Reason::writeError;
        writeErrorLine(dialog, dialog.cursor, fault);
        return 1;
    }
    return 0;
}
