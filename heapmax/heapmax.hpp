#pragma once

#include "dialog.hpp"

// How many ints each run's heap buffer holds.
constexpr int heapmaxCapacity = 10;

// The whole heapmax program, as main runs it; gives the exit status.
int heapmax();

// Its three dialogs in a row over standard input, each over a heap buffer of its own that it
// obtains and releases in its own way; false when one ended early.
bool heapmaxDialogs(Dialog& dialog);
