#pragma once

#include "array_console.hpp"

// What the program asks of the console that it runs in. The two checks are the only code that
// differs between platforms.

// Whether standard input is a terminal (on Windows, a console), so that a person types the answers.
bool inputIsTerminal();

// Whether the program has a Windows console window to itself, which closes the moment it ends:
// started from Explorer, a shortcut or the Run box, with none of its standard streams redirected.
// Never elsewhere.
bool ownConsoleWindow();

// Keeps such a window open until its user has read it: once the dialogs have ended with status,
// asks on standard error for Enter and waits for a typed line or the end of input. What is left of
// the line of the last answer taken (s) is not taken for that Enter.
void holdWindow(int status, Input s);
