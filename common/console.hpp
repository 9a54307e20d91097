#pragma once

#include "dialog.hpp"

// What the program asks of the console that it runs in; with input_buffer, the only code that
// differs between platforms.

// Where the standard streams go: whether standard input is a terminal (on Windows, a console), so
// that a person types the answers, and which of standard output and standard error are that same
// terminal.
Streams findStreams();

// Makes Ctrl-C at a Windows console end the program as it ends a console program there, with
// STATUS_CONTROL_C_EXIT; nothing elsewhere, where the terminal's signal ends it.
void watchCtrlC();

// After a console read gave nothing or failed: where a Ctrl-C cut it short, waits for the end that
// it brings, so that the dialog never takes it for the end of input or a failed read.
void waitIfInterrupted();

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
