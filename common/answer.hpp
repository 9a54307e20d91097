#pragma once

#include "dialog.hpp"

// The reading of one answer: its prompt flushed, the answer scanned, refused where it is out of
// range, and the error line written where one is due.

enum class Answer {
    taken,   // stored
    again,   // Enter at a terminal's prompt: nothing to say, the prompt comes again
    refused, // not a number, out of range, or a count outside 1 to capacity; its line is written
    ended,   // standard input ended or failed; its line is written
};

// Reads answer i into result, its prompt written and not yet flushed: the count, which must lie
// from 1 to capacity, or element i.
Answer readAnswer(int& result, int i, int capacity, Dialog& dialog);
