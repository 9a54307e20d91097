#pragma once

#include "dialog.hpp"

// How many ints each run's heap buffer holds.
constexpr int heapmaxCapacity = 10;

// heapmax's three runs, which main calls in this order. Each runs the dialog over a heap buffer of
// its own, obtained and released in its own way. Each returns false if its dialog ended early; then
// no later run may start.
bool run1(Dialog& dialog);
bool run2(Dialog& dialog);
bool run3(Dialog& dialog);
