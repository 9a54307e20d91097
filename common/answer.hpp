#pragma once

#include "dialog.hpp"

// The dialog's state lives here, at file scope, since each program runs one dialog; so the
// lesson's routines take only their own parameters. startDialog sets it up anew, as a program's
// start does and as a test does before each case.
void startDialog(const char* program, const Streams& streams, Reader& input);

// The running dialog, for the program's start and end and its new handler.
Dialog& runningDialog();

// Asks for one answer and reads it into result: the count, from 1 to capacity, if prompt.i is
// countIndex, else element prompt.i. At a terminal the prompt comes again after a refused answer or
// an empty line. If the dialog ends instead, it writes the error line and returns false. After the
// last element the screen is ready for the echo line.
bool ask(int& result, const Prompt& prompt, int capacity);
