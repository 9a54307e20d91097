#include "program.hpp"

#include "answer.hpp"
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

// The program's global state. A new handler takes no arguments, so the handler that it replaced is
// kept here.
std::new_handler before = nullptr;

// What a test or a fuzzer gives the program to read instead of standard input.
Source* fedSource = nullptr;
Streams fedStreams;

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
    const ErrorLine line = composeErrorLine(runningDialog().program, fault);
    const std::string_view text = line.view();
    (void)std::fwrite(text.data(), 1, text.size(), stderr);
    std::_Exit(1);
}

[[noreturn]] void outOfMemory()
{
    Dialog& dialog = runningDialog();
    std::cout.flush();
    Fault fault;
    fault.reason = Reason::outOfMemory;
    writeErrorLine(dialog, dialog.cursor, fault);
    dialog.input->giveBack();
    if (ownConsoleWindow()) {
        holdWindow(cursorAtLineStart(dialog.cursor));
    }
    std::_Exit(1);
}

} // namespace

void startProgram(const char* name)
{
    // The name first, for a line that says that memory ran out already.
    startDialog(name, Streams{}, reader);
    before = std::set_new_handler(outOfMemoryAtStart);
    Dialog& dialog = runningDialog();
    dialog.streams = fedSource != nullptr ? fedStreams : findStreams();
    // The streams' own buffers make each flush a single write, with no locking per character.
    std::ios::sync_with_stdio(false);
    reader.readFrom(fedSource != nullptr ? *fedSource : standardInput(dialog.streams.atTerminal));
    fedSource = nullptr;
    watchCtrlC();
    std::set_new_handler(outOfMemory);
}

int endProgram(bool ok)
{
    Dialog& dialog = runningDialog();
    std::set_new_handler(before);
    endTypedLine(dialog, dialog.cursor);
    const int status = finish(ok);
    // Not before finish: once given back, the input counts as ended.
    dialog.input->giveBack();
    if (ownConsoleWindow()) {
        holdWindow(cursorAtLineStart(dialog.cursor));
    }
    return status;
}

int finish(bool ok)
{
    std::cout.flush();
    if (!ok) {
        return 1;
    }
    if (!std::cout) {
        Dialog& dialog = runningDialog();
        Fault fault;
        fault.reason = Reason::writeError;
        writeErrorLine(dialog, dialog.cursor, fault);
        return 1;
    }
    return 0;
}

void feedProgram(Source& source, const Streams& streams)
{
    fedSource = &source;
    fedStreams = streams;
}
