#include "program.hpp"

#include "console.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

int runProgram(const char* p, int (*program)(Input&))
{
    try {
        // The streams' own buffers make each flush a single write, with no locking per character.
        std::ios::sync_with_stdio(false);
    } catch (const std::bad_alloc&) {
        // The standard streams are left half replaced and cannot be used any more, not even by
        // their teardown at exit: C's unbuffered stderr tells it, and the program leaves at once.
        (void)std::fputs(p, stderr);
        (void)std::fputs(": out of memory\n", stderr);
        std::_Exit(1);
    }
    Input s = inputIsTerminal() ? Input::terminal : Input::file;
    const int status = program(s);
    if (ownConsoleWindow()) {
        holdWindow(status, s);
    }
    return status;
}

int runDialogs(const char* p, Input& s, bool (*dialogs)(Input&))
{
    bool ok = false;
    try {
        ok = dialogs(s);
    } catch (const std::bad_alloc&) {
        // Once an answer has been taken at a terminal, a prompt or a maximum ends the screen line.
        if (s == Input::terminalInLine) {
            std::cerr << '\n';
        }
        errorLine(p) << "out of memory\n";
    }
    return finish(p, ok);
}

std::ostream& errorLine(const char* p)
{
    return std::cerr << p << ": ";
}

int finish(const char* p, bool ok)
{
    std::cout.flush();
    if (!ok) {
        return 1;
    }
    if (!std::cout) {
        errorLine(p) << "write error\n";
        return 1;
    }
    return 0;
}
