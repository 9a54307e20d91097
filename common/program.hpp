#pragma once

#include "console.hpp"

// How a program starts and ends, around its dialogs.

// Sets up the dialog of the program called name. It finds where the standard streams go and points
// the dialog at the one reader of standard input. From then on, memory that runs out ends the
// program with the line "program: out of memory" and status 1.
void startProgram(const char* name);

// Ends the program; ok tells whether its dialogs succeeded. It gives back the input not taken and
// keeps a Windows console window of the program's own open until its user has read it. Returns the
// exit status as finish does.
int endProgram(bool ok);

// Flushes standard output and returns the exit status. It is 1 if the dialogs failed (they have
// already written their error line) or if standard output could not be written (then it writes
// "program: write error"), else 0.
int finish(bool ok);

// For tests and fuzzers, which call a program's main in process: the next startProgram reads source
// instead of standard input, with the streams arranged as given.
void feedProgram(Source& source, const Streams& streams);
