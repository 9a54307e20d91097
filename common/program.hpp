#pragma once

#include "dialog.hpp"

// How a program starts and ends, around its dialogs.

// Sets up the program in dialog, its dialogs' context: finds where the standard streams go, reads
// standard input through the program's one reader, and makes memory that runs out, from here on,
// end the program with the line "name: out of memory" and status 1.
void startProgram(Dialog& dialog, const char* name);

// Ends it, ok saying whether its dialogs succeeded: gives back the input not taken, keeps a Windows
// console window of its own open until its user has read it, and gives the exit status as finish
// does.
int endProgram(Dialog& dialog, bool ok);

// Makes memory that runs out while dialog runs end the program at once, after flushing standard
// output: the line "program: out of memory" and status 1. unwatchMemory puts back what was before.
void watchMemory(Dialog& dialog);
void unwatchMemory();

// Flushes standard output and gives the program's exit status: 1 when the dialogs failed (they
// have written their line already) or standard output could not be written ("program: write
// error"), else 0.
int finish(Dialog& dialog, bool ok);
