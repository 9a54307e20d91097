#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One line for standard error, formed whole in a fixed buffer, so that it can still be formed when
// memory has run out, and written in one piece, so that nothing written meanwhile to another
// stream lands inside it. Text past the buffer's end is cut.
struct ErrorLine {
    std::array<char, 256> text{};
    std::size_t length = 0;
};

// Starts a line with "program: ", after a line end where the line must start a screen line of its
// own and the cursor stands inside one.
ErrorLine startLine(const char* program, bool newScreenLine);

void append(ErrorLine& line, std::string_view text);
void appendNumber(ErrorLine& line, long long number);

// Writes the line and a line end to standard error in one write.
void writeLine(ErrorLine line);
