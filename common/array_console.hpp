#pragma once

// The dialog that both programs run: it asks for a count and that many integers, echoes them on one
// line and finds the largest.

// Reads a count from 1 to capacity into l, then that many integers into v[0] to v[l - 1]. Standard
// output is flushed before every read. Returns false, after writing the error lines, if the dialog
// ended early.
//
// The capacity is how a count larger than the caller's buffer is refused. v is a copy of the
// caller's pointer: readVector fills the buffer that it points to but never changes which buffer
// the caller holds, whereas allocation, which does, takes the pointer by reference.
bool readVector(int& l, int* v, int capacity);

// Writes "vector is ", each of v[0] to v[l - 1] followed by a blank, and a line end, then flushes.
void printVector(int l, const int* v);

// Returns the largest of v[0] to v[l - 1]; l must be at least 1.
int maxim(int l, const int* v);
