/*
 * Joins a number and its surrounding text in a stack buffer, then hands std::cout one unformatted
 * write.
 */
#include "decimal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>

void writeNumber(std::string_view head, int number, std::string_view tail)
{
    // The number takes up to 11 characters (-2147483648), which leaves 21 for head and tail
    // together.
    std::array<char, 32> text{};
    char* end = std::copy(head.begin(), head.end(), text.data());
    end = std::to_chars(end, text.data() + text.size(), number).ptr;
    end = std::copy(tail.begin(), tail.end(), end);
    std::cout.write(text.data(), end - text.data());
}
