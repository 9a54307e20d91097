#pragma once

#include "context.hpp"
#include "reader.hpp"

// What the program asks of the system that it runs on. The build compiles console_posix.cpp or
// console_windows.cpp: the only code that differs between platforms.

// Where the standard streams go: whether standard input is a terminal (on Windows, a console), so
// that a person types the answers, and which of standard output and standard error are that same
// terminal.
Streams findStreams();

// Standard input as the program's reader reads it, from here on: one byte per read at a POSIX
// terminal and one typed line per read at a Windows console, so that later lines stay for the
// shell; from a file or a pipe, as much as fits. It lives in the platform's file, as part of the
// program's global state.
Source& standardInput(bool atTerminal);

// Makes Ctrl-C at a Windows console end the program as it ends a console program there, with
// STATUS_CONTROL_C_EXIT; nothing elsewhere, where the terminal's signal ends it.
void watchCtrlC();

// Whether the program has a Windows console window to itself, which closes the moment it ends:
// started from Explorer, a shortcut or the Run box, with none of its standard streams redirected.
// Never elsewhere.
bool ownConsoleWindow();

// Keeps such a window open until its user has read it: asks on standard error for Enter, after a
// line end where the cursor stands inside a screen line, drops what waits in the console's input
// and reads a fresh line from the console itself, whatever the program's input has seen.
void holdWindow(bool atLineStart);
