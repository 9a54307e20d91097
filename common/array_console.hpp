#pragma once

// The console dialog that both programs run: prompt for a count and that many integers, echo them
// on one line, find the largest. Input is read from std::cin's buffer and output goes to std::cout,
// so a caller may point either at another stream buffer.

// Prompts for a count from 1 to c, then for that many integers, and reads them into v[0] to
// v[l - 1]. Standard output is flushed before every read. Reading skips white space, takes an
// optional sign and decimal digits, and leaves the first character after them for the next read.
// On a count outside 1 to c or a read that fails, writes one line "p: ..." to standard error and
// returns false; l and v then hold nothing to be used.
bool readVector(int& l, int* v, int c, const char* p);

// Writes "vector is ", each of v[0] to v[l - 1] followed by a blank, and a line end, then flushes.
void printVector(int l, const int* v);

// The largest of v[0] to v[l - 1]; l must be at least 1.
int maxim(int l, const int* v);
