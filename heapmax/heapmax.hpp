#pragma once

// The whole heapmax program: three dialogs in a row, each over a heap buffer of 10 ints that it
// obtains and releases in its own way. Returns the exit status.
int heapmax();
