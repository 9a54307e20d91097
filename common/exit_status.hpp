#pragma once

#include <ostream>

// Starts the one line that a failing program writes to standard error: "p: ". The caller writes
// the rest of the line and its line end.
std::ostream& errorLine(const char* p);

// Flushes standard output and gives the program's exit status: 1 when the dialog failed (it has
// written its line already) or standard output could not be written ("p: write error"), else 0.
int finish(const char* p, bool ok);
