/*
 * Turns a fault into one finished line without allocating memory. The reason selects the wording,
 * and the helpers append their pieces in order to one shared ErrorLine. Each piece passes through
 * add, which moves the length forward and cuts what does not fit.
 */
#include "error_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

void add(ErrorLine& line, std::string_view text)
{
    // One byte stays reserved for the line end, so length stops at 255 and this subtraction cannot
    // wrap. With 250 characters held, room is 5.
    const std::size_t room = line.text.size() - 1 - line.length;
    const std::size_t taken = std::min(text.size(), room);
    std::copy_n(text.begin(), taken, line.text.begin() + static_cast<std::ptrdiff_t>(line.length));
    line.length += taken;
}

void addNumber(ErrorLine& line, long long number)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // always fits.
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    add(line, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

// Escapes control characters, so that none reaches the terminal. It escapes a quote or a backslash
// too, so that neither can be read as the token's end or as an escape.
void addToken(ErrorLine& line, const Token& token)
{
    const char* hex = "0123456789abcdef";
    for (std::size_t at = 0; at < std::min(token.length, tokenShown); at++) {
        // Unsigned, since a byte from 0x80 up could otherwise be negative and index before the
        // start of hex.
        const auto ch = static_cast<unsigned char>(token.text.at(at));
        if (ch >= ' ' && ch <= '~' && ch != '"' && ch != '\\') {
            add(line, std::string_view(token.text.data() + at, 1));
        } else {
            // The high half comes first: a tab is 9, so 9 / 16 = 0 and 9 % 16 = 9 give \x09.
            const std::array<char, 4> escaped = {'\\', 'x', hex[ch / 16], hex[ch % 16]};
            add(line, std::string_view(escaped.data(), escaped.size()));
        }
    }
    if (token.length > tokenShown) {
        add(line, "...");
    }
}

void addAnswer(ErrorLine& line, int i)
{
    if (i == countIndex) {
        add(line, "nr elem");
        return;
    }
    // Elements are numbered from 1 here as in their prompts, so i goes in unchanged.
    add(line, "v[");
    addNumber(line, i);
    add(line, "]");
}

// A count past 32 bits is shown by its sign and its digits.
void addCount(ErrorLine& line, const Scanned& count)
{
    if (count.value >= INT32_MIN && count.value <= INT32_MAX) {
        addNumber(line, count.value);
        return;
    }
    // Only the sign of value counts here; the digits come from the scanned text.
    add(line, count.value < 0 ? "-" : "");
    addToken(line, count.digits);
}

} // namespace

ErrorLine composeErrorLine(std::string_view program, const Fault& fault)
{
    ErrorLine line;
    add(line, program);
    add(line, ": ");
    // Only notInteger and countOutOfRange read fault.scanned, so it may stay null for the other
    // reasons.
    switch (fault.reason) {
    case Reason::notInteger:
        addAnswer(line, fault.answer);
        add(line, ": not an integer: \"");
        addToken(line, fault.scanned->token);
        add(line, "\"");
        break;
    case Reason::outOfRange:
        addAnswer(line, fault.answer);
        add(line, ": out of range (-2147483648 to 2147483647)");
        break;
    case Reason::countOutOfRange:
        add(line, "nr elem must be from 1 to ");
        addNumber(line, fault.capacity);
        add(line, ", got ");
        addCount(line, *fault.scanned);
        break;
    case Reason::endOfInput:
        addAnswer(line, fault.answer);
        add(line, ": unexpected end of input");
        break;
    case Reason::readError:
        addAnswer(line, fault.answer);
        add(line, ": read error: ");
        add(line, std::strerror(fault.error)); // NOLINT(concurrency-mt-unsafe): one thread
        break;
    case Reason::outOfMemory:
        add(line, "out of memory");
        break;
    case Reason::writeError:
        add(line, "write error");
        break;
    }
    // The byte that add held back is used here, even after a cut.
    line.text.at(line.length) = '\n';
    line.length++;
    return line;
}
