#include "output.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string>

void writeNumber(std::string_view head, int number, std::string_view tail)
{
    if (!std::cout.good()) {
        return;
    }
    std::array<char, 32> text{};
    char* end = std::copy(head.begin(), head.end(), text.data());
    end = std::to_chars(end, text.data() + text.size(), number).ptr;
    end = std::copy(tail.begin(), tail.end(), end);
    // sputc is inline: one store per character while the buffer has room.
    std::streambuf& buffer = *std::cout.rdbuf();
    for (const char* at = text.data(); at != end; at++) {
        if (std::char_traits<char>::eq_int_type(buffer.sputc(*at), std::char_traits<char>::eof())) {
            std::cout.setstate(std::ios::badbit);
            return;
        }
    }
}

bool flushOutput()
{
    if (std::cout.good() && std::cout.rdbuf()->pubsync() != 0) {
        std::cout.setstate(std::ios::badbit);
    }
    return std::cout.good();
}
