#pragma once

#include "screen.hpp"

// What the program asks of the console that it runs in: the only code that differs between
// platforms.

// Where the standard streams go: whether standard input is a terminal (on Windows, a console), so
// that a person types the answers, and which of standard output and standard error are that same
// terminal.
Screen findScreen();

// Makes the terminal's typed input reach the program one character a read, so that what is not
// read yet stays in the terminal's queue, where typedAhead sees it.
void readTypedInputUnbuffered();

// How many typed characters wait in the terminal's queue, not yet read by the program; 0 where the
// terminal cannot tell (a Windows console, which echoes a line only when it is read).
long typedAhead();

// Whether the program has a Windows console window to itself, which closes the moment it ends:
// started from Explorer, a shortcut or the Run box, with none of its standard streams redirected.
// Never elsewhere.
bool ownConsoleWindow();

// Keeps such a window open until its user has read it: asks on standard error for Enter, after a
// line end where the cursor stands inside a screen line, drops what waits in the console's input
// and reads a fresh line from the console itself, whatever the program's input stream has seen.
void holdWindow(bool atLineStart);
