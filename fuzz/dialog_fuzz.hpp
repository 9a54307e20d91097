#pragma once

#include <cstddef>
#include <cstdint>

// Each program's main, built a second time under these names: a fuzzer has a main of its own.
int heapmaxMain(int argc, char** argv);
int stackmaxMain(int argc, char** argv);

// Runs a program's main (heapmax's or stackmax's) in process with data as its standard input,
// and aborts when the outcome breaks the program's promise. Input that starts with "t" is typed at
// a terminal that shows every stream (the "t" is not part of it); any other is read as from a
// file. Either the dialogs succeeded: status 0, and standard output holds `runs` complete dialogs
// of 1 to `capacity` elements, each with the right maximum. Or the program stopped: status 1, with
// no maximum for the run that failed. Standard error holds, in printable ASCII, one line
// "name: ..." of a known form for the end (status 1) and, at a terminal, one for each refused
// answer, whose prompt then comes again unless the end of input cut it short; from a file it holds
// nothing else.
void fuzzDialog(const std::uint8_t* data,
                std::size_t size,
                int (*programMain)(int, char**),
                const char* name,
                int runs,
                int capacity);
