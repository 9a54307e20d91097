#include "array_console.hpp"

#include "exit_status.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using Traits = std::char_traits<char>;

// How much of a bad token the error line shows before it cuts it short with "...".
constexpr int tokenShown = 20;

// White space as formatted extraction in the classic locale knows it: blank, \t \n \v \f \r.
bool isBlank(int ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

bool isDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

// Starts the error line of the read that i names: the count for 0, else element i.
std::ostream& readError(const char* p, int i)
{
    std::ostream& e = errorLine(p);
    if (i == 0) {
        return e << "nr elem: ";
    }
    return e << "v[" << i << "]: ";
}

// Writes a byte of a bad token so that no control character reaches the terminal.
void writeShown(std::ostream& e, int ch)
{
    if (ch >= ' ' && ch <= '~') {
        e.put(static_cast<char>(ch));
        return;
    }
    const char* hex = "0123456789abcdef";
    const std::array<char, 4> escaped = {'\\', 'x', hex[ch / 16], hex[ch % 16]};
    e.write(escaped.data(), escaped.size());
}

// Reports the token that stands where a number should have begun: the sign already taken (0 for
// none) and the rest of it from the input, up to white space or the end of input.
void reportToken(const char* p, int i, int sign, std::streambuf& in)
{
    std::ostream& e = readError(p, i) << "not an integer: \"";
    int shown = 0;
    if (sign != 0) {
        writeShown(e, sign);
        shown++;
    }
    for (int ch = in.sgetc(); ch != Traits::eof() && !isBlank(ch); ch = in.snextc()) {
        if (shown == tokenShown) {
            e << "...";
            break;
        }
        writeShown(e, ch);
        shown++;
    }
    e << "\"\n";
}

// Reads one integer into x for the read that i names (see readError).
bool readInt(int& x, const char* p, int i)
{
    std::cout.flush();
    std::streambuf& in = *std::cin.rdbuf();
    int ch = in.sgetc();
    while (isBlank(ch)) {
        ch = in.snextc();
    }
    if (ch == Traits::eof()) {
        readError(p, i) << "unexpected end of input\n";
        return false;
    }
    int sign = 0;
    if (ch == '-' || ch == '+') {
        sign = ch;
        ch = in.snextc();
    }
    if (!isDigit(ch)) {
        reportToken(p, i, sign, in);
        return false;
    }
    // Past this the value is out of range whatever follows, and it can still grow by one digit
    // without overflowing.
    constexpr std::int64_t cap = std::int64_t{1} << 31;
    std::int64_t m = 0;
    for (; isDigit(ch); ch = in.snextc()) {
        if (m <= cap) {
            m = m * 10 + (ch - '0');
        }
    }
    const std::int64_t value = sign == '-' ? -m : m;
    if (value < INT32_MIN || value > INT32_MAX) {
        readError(p, i) << "out of range (-2147483648 to 2147483647)\n";
        return false;
    }
    x = static_cast<int>(value);
    return true;
}

// Writes head, x in decimal and tail to standard output in one piece, with no locale involved: the
// dialog's prompts and its echo line cost one copy into the stream's buffer each.
void writeNumber(std::string_view head, int x, std::string_view tail)
{
    std::array<char, 32> text{};
    char* p = std::copy(head.begin(), head.end(), text.data());
    p = std::to_chars(p, text.data() + text.size(), x).ptr;
    p = std::copy(tail.begin(), tail.end(), p);
    std::cout.write(text.data(), p - text.data());
}

} // namespace

bool readVector(int& l, int* v, int c, const char* p)
{
    std::cout << "nr elem = ";
    int n = 0;
    if (!readInt(n, p, 0)) {
        return false;
    }
    if (n < 1 || n > c) {
        errorLine(p) << "nr elem must be from 1 to " << c << ", got " << n << '\n';
        return false;
    }
    l = n;
    for (int i = 0; i < l; i++) {
        writeNumber("v[", i + 1, "] = ");
        if (!readInt(v[i], p, i + 1)) {
            return false;
        }
    }
    return true;
}

void printVector(int l, const int* v)
{
    std::cout << "vector is ";
    for (int i = 0; i < l; i++) {
        writeNumber("", v[i], " ");
    }
    std::cout << std::endl;
}

int maxim(int l, const int* v)
{
    assert(l >= 1);
    int max = v[0];
    for (int i = 1; i < l; i++) {
        if (v[i] > max) {
            max = v[i];
        }
    }
    return max;
}
