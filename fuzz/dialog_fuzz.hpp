#pragma once

#include "array_console.hpp"

#include <cstddef>
#include <cstdint>

// Runs a whole program (heapmax or stackmax) in process with data as its standard input, taken as
// from a file, and aborts when the outcome breaks the program's promise. Either the dialogs
// succeeded: status 0, nothing on standard error, and standard output holds `runs` complete dialogs
// of 1 to `capacity` elements, each with the right maximum. Or the program stopped: status 1, no
// maximum for the run that failed, and exactly one line on standard error, "name: ...", in
// printable ASCII.
void fuzzDialog(const std::uint8_t* data,
                std::size_t size,
                int (*program)(Input&),
                const char* name,
                int runs,
                int capacity);
