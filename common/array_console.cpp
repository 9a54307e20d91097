#include "array_console.hpp"

#include "program.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

namespace {

using Traits = std::char_traits<char>;
constexpr int eof = Traits::eof();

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

// Standard input's next character, left for the next read; eof at its end. Input that has ended
// or failed once is not asked again, as formatted extraction does not ask it: at a terminal one
// Ctrl-D is final. A failed read throws std::ios_base::failure where the stream buffer says so.
int peek()
{
    if (!std::cin.good()) {
        return eof;
    }
    int ch = eof;
    try {
        ch = std::cin.rdbuf()->sgetc();
    } catch (...) {
        std::cin.setstate(std::ios::badbit);
        throw;
    }
    if (ch == eof) {
        std::cin.setstate(std::ios::eofbit);
    }
    return ch;
}

// Names the answer that i counts in an error line: the count for 0, else element i.
std::ostream& what(std::ostream& e, int i)
{
    if (i == 0) {
        return e << "nr elem: ";
    }
    return e << "v[" << i << "]: ";
}

// Writes the first bytes of a bad token, as many as are shown, so that no control character
// reaches the terminal; "..." when it has more.
void writeToken(std::ostream& e, const char* t, int length)
{
    const char* hex = "0123456789abcdef";
    for (int k = 0; k < std::min(length, tokenShown); k++) {
        const auto ch = static_cast<unsigned char>(t[k]);
        if (ch >= ' ' && ch <= '~') {
            e.put(static_cast<char>(ch));
        } else {
            const std::array<char, 4> escaped = {'\\', 'x', hex[ch / 16], hex[ch % 16]};
            e.write(escaped.data(), escaped.size());
        }
    }
    if (length > tokenShown) {
        e << "...";
    }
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

// Writes the prompt for the answer that i counts: the count for 0, else element i.
void prompt(int i)
{
    if (i == 0) {
        std::cout << "nr elem = ";
    } else {
        writeNumber("v[", i, "] = ");
    }
}

// What one read of an answer came to.
enum class Answer {
    taken,   // stored
    refused, // not a number, out of range, or a count outside 1 to c; its line is written
    ended,   // standard input ended or failed; its line is written
};

// Reads the answer to the prompt just written into x: the count (i is 0), which must lie from 1 to
// c, or element i. Writes the line of an answer that is not taken.
Answer readAnswer(int& x, int i, int c, const char* p, Input& s)
{
    std::cout.flush();
    std::streambuf& in = *std::cin.rdbuf();
    const bool terminal = s != Input::file;
    // At a terminal, where the screen's cursor stands: after an answer the first line end taken
    // belongs to the line that was on the screen before this prompt; any later one was typed after.
    const int owed = s == Input::terminalInLine ? 1 : 0;
    int ends = 0;   // line ends taken since the prompt
    int last = eof; // the last character taken since the prompt
    const auto take = [&](int ch) {
        in.sbumpc();
        last = ch;
        ends += ch == '\n' ? 1 : 0;
    };
    std::array<char, tokenShown + 1> token{};
    int length = 0; // of token, up to one more than is shown
    const auto keep = [&](int ch) {
        if (length <= tokenShown) {
            token.at(static_cast<std::size_t>(length++)) = static_cast<char>(ch);
        }
    };
    // Starts the line of an answer that is not taken. At a terminal, a refused answer's line goes
    // first (its prompt is asked again on a fresh line), and the error line starts a screen line of
    // its own: its line end goes to standard error, so that standard output keeps only the dialog.
    const auto report = [&](int ch, Answer a) -> std::ostream& {
        if (terminal && a == Answer::refused) {
            for (; ch != eof && ch != '\n'; ch = peek()) {
                take(ch);
            }
            if (ch == '\n') {
                take(ch);
            }
            s = Input::terminal;
        }
        if (terminal && !(last == '\n' && ends > owed)) {
            std::cerr << '\n';
        }
        return errorLine(p);
    };

    try {
        int ch = peek();
        for (; isBlank(ch); ch = peek()) {
            take(ch);
        }
        if (ch == eof) {
            what(report(ch, Answer::ended), i) << "unexpected end of input\n";
            return Answer::ended;
        }
        int sign = 0;
        if (ch == '-' || ch == '+') {
            sign = ch;
            keep(ch);
            take(ch);
            ch = peek();
        }
        // Past this the value is out of range whatever follows, and it can still grow by one digit
        // without overflowing.
        constexpr std::int64_t cap = std::int64_t{1} << 31;
        std::int64_t m = 0;
        bool digits = false;
        for (; isDigit(ch); ch = peek()) {
            if (m <= cap) {
                m = m * 10 + (ch - '0');
            }
            digits = true;
            keep(ch);
            take(ch);
        }
        // A terminal's answer is the whole token; from a file the number ends at its last digit.
        if (!digits || (terminal && ch != eof && !isBlank(ch))) {
            for (; ch != eof && !isBlank(ch) && (terminal || length <= tokenShown); ch = peek()) {
                keep(ch);
                take(ch);
            }
            std::ostream& e = what(report(ch, Answer::refused), i) << "not an integer: \"";
            writeToken(e, token.data(), length);
            e << "\"\n";
            return Answer::refused;
        }
        const std::int64_t value = sign == '-' ? -m : m;
        if (value < INT32_MIN || value > INT32_MAX) {
            what(report(ch, Answer::refused), i) << "out of range (-2147483648 to 2147483647)\n";
            return Answer::refused;
        }
        if (i == 0 && (value < 1 || value > c)) {
            report(ch, Answer::refused)
                << "nr elem must be from 1 to " << c << ", got " << value << '\n';
            return Answer::refused;
        }
        x = static_cast<int>(value);
        if (terminal) {
            s = Input::terminalInLine;
        }
        return Answer::taken;
    } catch (const std::ios_base::failure& e) {
        what(report(eof, Answer::ended), i) << "read error: " << e.code().message() << '\n';
        return Answer::ended;
    }
}

// Prompts for the answer that i counts and reads it into x; false when the dialog ends instead. At
// a terminal a refused answer is asked again while input remains.
bool ask(int& x, int i, int c, const char* p, Input& s)
{
    for (;;) {
        prompt(i);
        const Answer a = readAnswer(x, i, c, p, s);
        if (a == Answer::taken) {
            return true;
        }
        if (a == Answer::ended || s == Input::file || !std::cin.good()) {
            return false;
        }
    }
}

} // namespace

bool readVector(int& l, int* v, int c, const char* p, Input& s)
{
    int n = 0;
    if (!ask(n, 0, c, p, s)) {
        return false;
    }
    l = n;
    for (int i = 0; i < l; i++) {
        if (!ask(v[i], i + 1, c, p, s)) {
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
