#pragma once

#include "screen.hpp"

// The whole heapmax program, as main runs it; gives the exit status.
int heapmax();

// Its three dialogs in a row over standard input, each over a heap buffer of 10 ints that it
// obtains and releases in its own way; false when bad input ended them.
bool heapmaxDialogs(Screen& screen);
