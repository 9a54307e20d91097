#pragma once

#include "screen.hpp"

// The whole stackmax program, as main runs it; gives the exit status.
int stackmax();

// Its one dialog over standard input, over a local array of 100 ints; false when bad input ended
// it.
bool stackmaxDialog(Screen& screen);
