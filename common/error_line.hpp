#pragma once

#include "scanner.hpp"

#include <array>
#include <cstddef>
#include <string_view>

// An error line "PROGRAM: ..." with its line end, formed in a fixed buffer, since it must still be
// formed when memory has run out. Text past the buffer's end is cut; the line end always fits. It
// starts with a line end of its own, which is written only where the line must start a screen line.
struct ErrorText {
    std::array<char, 257> text{'\n'};
    std::size_t length = 1;
};

void add(ErrorText& line, std::string_view text);
void add(ErrorText& line, long long number);
// A token with its control characters, quotes and backslashes escaped, cut after tokenShown.
void add(ErrorText& line, const Token& token);
// A count as typed: its value, or past 32 bits its sign and digits.
void add(ErrorText& line, const Scanned& count);

// Forms "PROGRAM: " and the parts, each a text, a number, a token or a count, and the line end. The
// parts come by value, so that a text's array is a pointer already.
template <typename... Parts>
void formLine(ErrorText& line, std::string_view program, Parts... parts)
{
    add(line, program);
    add(line, ": ");
    (add(line, parts), ...);
    line.text.at(line.length) = '\n';
    line.length++;
}
