#pragma once

#include "dialog.hpp"

// How many ints the local array holds.
constexpr int stackmaxCapacity = 100;

// The whole stackmax program, as main runs it; gives the exit status.
int stackmax();

// Its one dialog over standard input, over a local array; false when it ended early.
bool stackmaxDialog(Dialog& dialog);
