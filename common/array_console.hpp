#pragma once

#include "dialog.hpp"

// The console dialog that both programs run: prompt for a count and that many integers, echo them
// on one line, find the largest. Input comes through the dialog's reader and output goes to
// std::cout, so that a test can redirect either.

// Prompts for a count from 1 to capacity into l, then for that many integers into v[0] to
// v[l - 1], flushing standard output before every read; false when the dialog ended early, after
// its error lines.
bool readVector(int& l, int* v, int capacity, Dialog& dialog);

// Writes "vector is ", each of v[0] to v[l - 1] followed by a blank, and a line end, then flushes.
void printVector(int l, const int* v);

// The largest of v[0] to v[l - 1]; l must be at least 1.
int maxim(int l, const int* v);
