#pragma once

// The whole stackmax program: one dialog over a local array of 100 ints. Returns the exit status.
int stackmax();
