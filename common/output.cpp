#include "output.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string>

namespace {

// sputc is inline: one store per character while the buffer has room.
void put(std::string_view text)
{
    if (!std::cout.good()) {
        return;
    }
    std::streambuf& buffer = *std::cout.rdbuf();
    for (const char ch : text) {
        if (std::char_traits<char>::eq_int_type(buffer.sputc(ch), std::char_traits<char>::eof())) {
            std::cout.setstate(std::ios::badbit);
            return;
        }
    }
}

} // namespace

void writeText(std::string_view text)
{
    put(text);
}

void writeNumber(std::string_view head, int number, std::string_view tail)
{
    std::array<char, 32> text{};
    char* end = std::copy(head.begin(), head.end(), text.data());
    end = std::to_chars(end, text.data() + text.size(), number).ptr;
    end = std::copy(tail.begin(), tail.end(), end);
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

bool flushOutput()
{
    if (std::cout.good() && std::cout.rdbuf()->pubsync() != 0) {
        std::cout.setstate(std::ios::badbit);
    }
    return std::cout.good();
}
