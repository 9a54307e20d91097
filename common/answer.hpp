#pragma once

#include "dialog.hpp"

// Asks for one answer and reads it into result: the count, from 1 to capacity, if prompt.i is
// countIndex, else element prompt.i. At a terminal the prompt comes again after a refused answer or
// an empty line. If the dialog ends instead, it writes the error line and returns false. After the
// last element the screen is ready for the echo line.
bool ask(int& result, const Prompt& prompt, int capacity, Dialog& dialog);
