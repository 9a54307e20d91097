#include "output.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <string>

namespace {

// sputc is inline: one store per character while the buffer has room. writeNumber calls this
// rather than writeText, so that the compiler can inline it there.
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
    std::array<char, 11> digits{}; // "-2147483648"
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    put(head);
    put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    put(tail);
}

bool flushOutput()
{
    if (std::cout.good() && std::cout.rdbuf()->pubsync() != 0) {
        std::cout.setstate(std::ios::badbit);
    }
    return std::cout.good();
}
