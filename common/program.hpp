#pragma once

#include "dialog.hpp"
#include "input_buffer.hpp"

#include <streambuf>

// How a program starts and ends, around its dialogs.

// A program as main runs it: its dialogs' context and standard input's reader.
struct Program {
    Dialog dialog;
    InputBuffer input;
    std::streambuf* inputBefore = nullptr; // what std::cin read through before
};

// Sets a program up: finds where the standard streams go, reads standard input through
// program.input, and makes memory that runs out, from here on, end the program with the line
// "name: out of memory" and status 1.
void startProgram(Program& program, const char* name);

// Ends it once its dialogs gave ok: gives back the input not taken, keeps a Windows console window
// of its own open until its user has read it, and gives the exit status as finish does.
int endProgram(Program& program, bool ok);

// Makes memory that runs out while dialog runs end the program at once, after what standard output
// holds: the line "program: out of memory" and status 1. unwatchMemory puts back what was before.
void watchMemory(const Dialog& dialog);
void unwatchMemory();

// Flushes standard output and gives the program's exit status: 1 when the dialogs failed (they
// have written their line already) or standard output could not be written ("program: write
// error"), else 0.
int finish(const char* program, bool ok);
