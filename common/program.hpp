#pragma once

#include "screen.hpp"

// How a program starts and ends.

// The whole of main: finds where the standard streams go (the screen), sets them up, runs the
// program's dialogs under runDialogs and, in a Windows console window of its own, keeps the window
// open until its user has read it. Gives the exit status. Memory that runs out during the set-up
// ends the program at once with "program: out of memory" and status 1.
int runProgram(const char* program, bool (*dialogs)(Screen&));

// Runs a program's dialogs and gives the exit status as finish does. Memory that runs out while
// they run ends the program at once: what standard output holds is written out, then the line
// "program: out of memory", and the status is 1.
int runDialogs(const char* program, Screen& screen, bool (*dialogs)(Screen&));

// Flushes standard output and gives the program's exit status: 1 when the dialogs failed (they
// have written their line already) or standard output could not be written ("program: write
// error"), else 0.
int finish(const char* program, bool ok);
