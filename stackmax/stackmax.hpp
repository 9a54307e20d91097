#pragma once

// How many ints the local array holds.
constexpr int stackmaxCapacity = 100;

// stackmax's one dialog over a local array, which main calls. Returns false if it ended early.
bool stackmaxDialog();
