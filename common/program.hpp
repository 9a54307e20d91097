#pragma once

#include "array_console.hpp"

#include <ostream>

// How a program starts and ends.

// The whole of main: sets up the standard streams, decides from standard input whether a person
// types the answers, runs the program's dialogs and, in a console window of its own, keeps the
// window open until its user has read it. Gives the exit status. Memory that runs out, the streams'
// set-up included, ends the program with "p: out of memory" and status 1.
int runProgram(const char* p, int (*program)(Input&));

// Runs a program's dialogs over standard input as s says, and gives the exit status as finish
// does. Exhausted memory ends them with "p: out of memory".
int runDialogs(const char* p, Input& s, bool (*dialogs)(Input&));

// Starts the one line that a failing program writes to standard error: "p: ". The caller writes
// the rest of the line and its line end.
std::ostream& errorLine(const char* p);

// Flushes standard output and gives the program's exit status: 1 when the dialog failed (it has
// written its line already) or standard output could not be written ("p: write error"), else 0.
int finish(const char* p, bool ok);
