#pragma once

#include "dialog.hpp"

#include <string_view>

// The asking of one answer: its prompt written and flushed, the answer read and judged, its error
// lines written, and at a terminal the prompt asked again after a refusal.

// A prompt: the count's text alone, or element i's: head, i in decimal, tail.
struct Prompt {
    explicit Prompt(std::string_view count) : head(count) {}
    Prompt(std::string_view before, int element, std::string_view after)
        : head(before), i(element), tail(after)
    {
    }

    std::string_view head;
    int i = countIndex;
    std::string_view tail;
};

// Prompts for an answer and reads it into result: the count, from 1 to capacity, if prompt.i is
// countIndex, else element prompt.i. Returns false if the dialog ends instead, after its error
// line. After the last element, the screen is ready for the echo line.
bool ask(int& result, const Prompt& prompt, int capacity, Dialog& dialog);
