#pragma once

#include "context.hpp"
#include "reader.hpp"

// What the program asks of the operating system. The build compiles either console_posix.cpp or
// console_windows.cpp, which hold the only code that differs between platforms.

// Tells whether standard input is a terminal (on Windows, a console) at which a person types the
// answers, and which of standard output and standard error show on that same terminal.
Streams findStreams();

// Returns standard input as the source of the program's reader. A POSIX terminal is read one byte
// per read and a Windows console one typed line per read, so that the lines after the last answer
// stay for the shell. A file or a pipe is read as much as fits at a time. The source is part of the
// program's global state.
Source& standardInput(bool atTerminal);

// At a Windows console, makes Ctrl-C end the program with STATUS_CONTROL_C_EXIT, as it ends other
// console programs there. Elsewhere it does nothing, since the terminal's signal ends the program.
void watchCtrlC();

// Tells whether the program has a Windows console window of its own, which closes the moment the
// program ends. That is so if it was started from Explorer, a shortcut or the Run box with no
// standard stream redirected. Always false elsewhere.
bool ownConsoleWindow();

// Keeps such a window open until its user has read it. It asks for Enter on standard error, on a
// line of its own (atLineStart tells whether the cursor already stands at a line start). Then it
// drops what waits in the console's input and reads a fresh line from the console itself, whatever
// the program's input has seen.
void holdWindow(bool atLineStart);
