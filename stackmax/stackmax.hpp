#pragma once

#include "array_console.hpp"

// The whole stackmax program: one dialog over standard input as s says, over a local array of 100
// ints. Returns the exit status.
int stackmax(Input& s);
