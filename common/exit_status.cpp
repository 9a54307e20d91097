/*
 * Settles the exit status from the dialog's result and the state of std::cout.
 */
#include "exit_status.hpp"

#include <iostream>

std::ostream& errorLine(const char* p)
{
    return std::cerr << p << ": ";
}

int finish(const char* p, bool ok)
{
    // Buffered text may fail only when flushed, so this precedes the stream test.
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
