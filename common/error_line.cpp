#include "error_line.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace {

// Room kept for the line end.
std::size_t room(const ErrorLine& line)
{
    return line.text.size() - 1 - line.length;
}

} // namespace

ErrorLine startLine(const char* program, bool newScreenLine)
{
    ErrorLine line;
    if (newScreenLine) {
        append(line, "\n");
    }
    append(line, program);
    append(line, ": ");
    return line;
}

void append(ErrorLine& line, std::string_view text)
{
    const std::size_t taken = std::min(text.size(), room(line));
    std::copy_n(text.begin(), taken, line.text.begin() + static_cast<std::ptrdiff_t>(line.length));
    line.length += taken;
}

void appendNumber(ErrorLine& line, long long number)
{
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    append(line, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

void writeLine(ErrorLine line)
{
    line.text.at(line.length) = '\n';
    line.length++;
    std::cerr.write(line.text.data(), static_cast<std::streamsize>(line.length));
    std::cerr.flush();
}
