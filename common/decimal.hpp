#pragma once

#include <string_view>

// Writes head, number in decimal and tail to standard output in one piece, with no locale
// involved: each prompt and each echoed element costs one copy into the stream's buffer.
void writeNumber(std::string_view head, int number, std::string_view tail);
