#pragma once

#include "array_console.hpp"

// The whole heapmax program: three dialogs in a row over standard input as s says, each over a
// heap buffer of 10 ints that it obtains and releases in its own way. Returns the exit status.
int heapmax(Input& s);
