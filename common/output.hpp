#pragma once

#include <string_view>

// The prompts, the echoed elements and the maximum go straight into standard output's buffer,
// since the sentry that each call of std::cout's own members builds costs more than their text
// (bench/run measures it). A failed write marks std::cout bad, as its members would.

void writeText(std::string_view text);

// Writes head, number in decimal and tail, without the locale.
void writeNumber(std::string_view head, int number, std::string_view tail = "");

// Flushes standard output. Returns false if a write failed, now or before.
bool flushOutput();
