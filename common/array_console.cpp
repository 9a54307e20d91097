#include "array_console.hpp"

#include "program.hpp"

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
constexpr int eof = Traits::eof();

// How much of a bad token the error line shows before it cuts it short with "...".
constexpr std::size_t tokenShown = 20;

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

// The first bytes of a bad token, one more than the error line shows to tell that it goes on.
struct Token {
    std::array<char, tokenShown + 1> text{};
    std::size_t length = 0;
};

void keep(Token& t, int ch)
{
    if (t.length < t.text.size()) {
        t.text.at(t.length++) = static_cast<char>(ch);
    }
}

// Writes a bad token so that no control character reaches the terminal; "..." when it goes on.
void writeToken(std::ostream& e, const Token& t)
{
    const char* hex = "0123456789abcdef";
    for (std::size_t k = 0; k < std::min(t.length, tokenShown); k++) {
        const auto ch = static_cast<unsigned char>(t.text.at(k));
        if (ch >= ' ' && ch <= '~') {
            e.put(static_cast<char>(ch));
        } else {
            const std::array<char, 4> escaped = {'\\', 'x', hex[ch / 16], hex[ch % 16]};
            e.write(escaped.data(), escaped.size());
        }
    }
    if (t.length > tokenShown) {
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

// At a terminal, what the reading of one answer has taken since its prompt, to tell where the
// screen's cursor stands. After an answer, the first line end taken belongs to the line that was
// on the screen before the prompt (owed); any later one was typed after it.
struct Typing {
    int owed = 0;
    int ends = 0;   // line ends taken
    int last = eof; // the last character taken
};

// Takes ch, the character that peek gave.
void take(Typing& t, int ch)
{
    std::cin.rdbuf()->sbumpc();
    t.last = ch;
    t.ends += ch == '\n' ? 1 : 0;
}

// Takes the rest of the typed line, its line end included, and nothing after it.
void dropLine(Typing& t)
{
    int ch = peek();
    for (; ch != eof && ch != '\n'; ch = peek()) {
        take(t, ch);
    }
    if (ch == '\n') {
        take(t, ch);
    }
}

enum class Scanned { ended, notInteger, number };

// Reads the next token: skips white space, takes an optional sign and decimal digits into value,
// and leaves what follows. Where no digit came, or at a terminal, where an answer is the whole
// token, a token that goes on is not an integer: its rest is taken into token too.
Scanned scan(Typing& t, Token& token, std::int64_t& value, bool terminal)
{
    int ch = peek();
    for (; isBlank(ch); ch = peek()) {
        take(t, ch);
    }
    if (ch == eof) {
        return Scanned::ended;
    }
    int sign = 0;
    if (ch == '-' || ch == '+') {
        sign = ch;
        keep(token, ch);
        take(t, ch);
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
        keep(token, ch);
        take(t, ch);
    }
    if (digits && (!terminal || ch == eof || isBlank(ch))) {
        value = sign == '-' ? -m : m;
        return Scanned::number;
    }
    for (; ch != eof && !isBlank(ch) && (terminal || token.length < token.text.size());
         ch = peek()) {
        keep(token, ch);
        take(t, ch);
    }
    return Scanned::notInteger;
}

// Starts the line of an answer that is not taken. At a terminal it starts a screen line of its
// own; the line end that this needs goes to standard error, so that standard output keeps only
// the dialog's texts.
std::ostream& startLine(const char* p, Input s, const Typing& t)
{
    if (s != Input::file && !(t.last == '\n' && t.ends > t.owed)) {
        std::cerr << '\n';
    }
    return errorLine(p);
}

// Starts the line of a refused answer. At a terminal the rest of its typed line goes first, so
// that its prompt is asked again on a fresh line.
std::ostream& refuse(const char* p, Input& s, Typing& t)
{
    if (s != Input::file) {
        dropLine(t);
        s = Input::terminal;
    }
    return startLine(p, s, t);
}

// Reads the answer to the prompt just written into x: the count (i is 0), which must lie from 1 to
// c, or element i. Writes the line of an answer that is not taken.
Answer readAnswer(int& x, int i, int c, const char* p, Input& s)
{
    std::cout.flush();
    Typing t;
    t.owed = s == Input::terminalInLine ? 1 : 0;
    try {
        Token token;
        std::int64_t value = 0;
        const Scanned r = scan(t, token, value, s != Input::file);
        if (r == Scanned::ended) {
            what(startLine(p, s, t), i) << "unexpected end of input\n";
            return Answer::ended;
        }
        if (r == Scanned::notInteger) {
            std::ostream& e = what(refuse(p, s, t), i) << "not an integer: \"";
            writeToken(e, token);
            e << "\"\n";
            return Answer::refused;
        }
        if (value < INT32_MIN || value > INT32_MAX) {
            what(refuse(p, s, t), i) << "out of range (-2147483648 to 2147483647)\n";
            return Answer::refused;
        }
        if (i == 0 && (value < 1 || value > c)) {
            refuse(p, s, t) << "nr elem must be from 1 to " << c << ", got " << value << '\n';
            return Answer::refused;
        }
        x = static_cast<int>(value);
        if (s != Input::file) {
            s = Input::terminalInLine;
        }
        return Answer::taken;
    } catch (const std::ios_base::failure& e) {
        // Formed before the line starts: if even this runs out of memory, that is the one line.
        const std::string reason = e.code().message();
        what(startLine(p, s, t), i) << "read error: " << reason << '\n';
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
