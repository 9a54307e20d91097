#pragma once

#include "dialog.hpp"

// The asking of one answer: its prompt written and flushed, the answer read and judged, its error
// lines written, and at a terminal the prompt asked again after a refusal.

// Prompts for an answer and reads it into result: the count, from 1 to capacity, if prompt.i is
// countIndex, else element prompt.i. Returns false if the dialog ends instead, after its error
// line. After the last element, the screen is ready for the echo line.
bool ask(int& result, const Prompt& prompt, int capacity, Dialog& dialog);
