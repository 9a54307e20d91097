#pragma once

#include "console.hpp"

#include <string_view>

class Reader;

// The module that asks: it writes each prompt, reads and judges the answer, writes the error lines
// and keeps each of them on a screen line of its own. Its state lives here, at file scope, since
// each program runs one dialog: so the lesson's routines take only their own parameters.

// Starts the dialog anew for the program called program, reading input, as a program's start does
// and as a test does before each case.
void startDialog(const char* program, const Streams& streams, Reader& input);

// Asks for the count, from 1 to capacity, with the prompt text, or for element i with head, i and
// tail, and reads it. At a terminal the prompt comes again after a refused answer or an empty
// line. If the dialog ends instead, it writes the error lines and returns false. After the last
// element the screen is ready for the echo line.
bool ask(int& l, std::string_view prompt, int capacity);
bool ask(int& element, std::string_view head, int i, std::string_view tail);

// Writes "PROGRAM: message" to standard error in one write, on a screen line of its own; it
// allocates nothing.
void warn(std::string_view message);

// At the program's end: ends the screen line if typing with no line end is the last thing there,
// so that the shell's prompt starts a line of its own.
void endTypedLine();

bool cursorAtLineStart();
