#include "program.hpp"

#include "ask.hpp"
#include "error_line.hpp"
#include "reader.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

namespace {

// The program's global state. A new handler takes no arguments, so what it needs is kept here.
const char* programName = "";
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
    ErrorText line;
    formLine(line, programName, "out of memory");
    (void)std::fwrite(line.text.data() + 1, 1, line.length - 1, stderr);
    std::_Exit(1);
}

[[noreturn]] void outOfMemory()
{
    std::cout.flush();
    warn("out of memory");
    reader.giveBack();
    holdOwnWindow(cursorAtLineStart());
    std::_Exit(1);
}

} // namespace

void startProgram(const char* name)
{
    programName = name;
    before = std::set_new_handler(outOfMemoryAtStart);
    const Streams streams = fedSource != nullptr ? fedStreams : findStreams();
    // The streams' own buffers make each flush a single write, with no locking per character.
    std::ios::sync_with_stdio(false);
    reader.readFrom(fedSource != nullptr ? *fedSource : standardInput(streams.atTerminal));
    fedSource = nullptr;
    startDialog(name, streams, reader);
    std::set_new_handler(outOfMemory);
}

int endProgram(bool ok)
{
    std::set_new_handler(before);
    endTypedLine();
    const int status = finish(ok);
    // Not before finish: once given back, the input counts as ended.
    reader.giveBack();
    holdOwnWindow(cursorAtLineStart());
    return status;
}

int finish(bool ok)
{
    std::cout.flush();
    if (!ok) {
        return 1;
    }
    if (!std::cout) {
        warn("write error");
        return 1;
    }
    return 0;
}

void feedProgram(Source& source, const Streams& streams)
{
    fedSource = &source;
    fedStreams = streams;
}
