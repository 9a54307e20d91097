#pragma once

#include "dialog.hpp"

// The reading of one answer from std::cin's buffer: the scanner, the refusals and their error
// lines. The rules are the manual's (consolemax.1).

// The count's place among a dialog's answers; element i comes at i.
constexpr int countIndex = 0;

enum class Answer {
    taken,   // stored
    again,   // Enter at a terminal's prompt: nothing to say, the prompt comes again
    refused, // not a number, out of range, or a count outside 1 to capacity; its line is written
    ended,   // standard input ended or failed; its line is written
};

// Reads answer i into result, its prompt written and not yet flushed: the count, which must lie
// from 1 to capacity, or element i.
Answer readAnswer(int& result, int i, int capacity, Dialog& dialog);
