#pragma once

#include <string_view>

// Standard output as the dialog writes it: straight into the stream's buffer, since the sentry
// that each call of std::cout's own members builds costs more than a prompt's text. A failed write
// marks std::cout bad, as its members would.

void writeText(std::string_view text);

// Writes head, number in decimal and tail, with no locale involved.
void writeNumber(std::string_view head, int number, std::string_view tail);

// Sends what standard output holds; false if that failed, now or before.
bool flushOutput();
