#pragma once

#include "screen.hpp"

// The console dialog that both programs run: prompt for a count and that many integers, echo them
// on one line, find the largest. Input is read from std::cin's buffer and output goes to std::cout,
// so a caller may point either at another stream buffer.

// Prompts for a count from 1 to capacity, then for that many integers, and reads them into v[0] to
// v[l - 1]. Standard output is flushed before every read. Reading skips white space, takes an
// optional sign and decimal digits, and leaves the first character after them for the next read.
// Once standard input has ended or failed, it is not asked again. An answer that is not taken
// writes one line "program: ..." to standard error.
//
// From a file or a pipe (screen.typed false) the first such answer ends the dialog. At a terminal
// an answer is the whole typed token; a bad one is refused, the rest of its line dropped and its
// prompt written again, and an empty line asks again with no error line; only the end of input or
// a failed read ends the dialog, with a line of its own. The dialog gives false when it ends so;
// l and v then hold nothing to be used.
bool readVector(int& l, int* v, int capacity, const char* program, Screen& screen);

// Writes "vector is ", each of v[0] to v[l - 1] followed by a blank, and a line end, then flushes.
void printVector(int l, const int* v);

// The largest of v[0] to v[l - 1]; l must be at least 1.
int maxim(int l, const int* v);
