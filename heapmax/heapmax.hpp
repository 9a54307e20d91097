#pragma once

// How many ints each run's heap buffer holds.
constexpr int heapmaxCapacity = 10;

// heapmax's three runs, which main calls in this order. Each runs the dialog over a heap buffer of
// its own, obtained and released in its own way. Each returns false if its dialog ended early,
// after releasing its buffer; then no later run starts.
bool run1();
bool run2();
bool run3();
