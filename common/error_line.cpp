#include "error_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

void add(ErrorText& line, std::string_view text)
{
    const std::size_t taken = std::min(text.size(), line.text.size() - 1 - line.length);
    std::copy_n(text.begin(), taken, line.text.begin() + static_cast<std::ptrdiff_t>(line.length));
    line.length += taken;
}

void add(ErrorText& line, long long number)
{
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    add(line, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

// Escaped so that no control character reaches the terminal, and no quote or backslash can be read
// as the token's end or as an escape.
void add(ErrorText& line, const Token& token)
{
    const char* hex = "0123456789abcdef";
    for (std::size_t at = 0; at < std::min(token.length, tokenShown); at++) {
        const auto ch = static_cast<unsigned char>(token.text.at(at));
        if (ch >= ' ' && ch <= '~' && ch != '"' && ch != '\\') {
            add(line, std::string_view(token.text.data() + at, 1));
        } else {
            const std::array<char, 4> escaped = {'\\', 'x', hex[ch / 16], hex[ch % 16]};
            add(line, std::string_view(escaped.data(), escaped.size()));
        }
    }
    if (token.length > tokenShown) {
        add(line, "...");
    }
}

void add(ErrorText& line, const Scanned& count)
{
    if (count.value >= INT32_MIN && count.value <= INT32_MAX) {
        add(line, static_cast<long long>(count.value));
        return;
    }
    add(line, count.value < 0 ? "-" : "");
    add(line, count.digits);
}
