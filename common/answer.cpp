#include "answer.hpp"

#include "error_line.hpp"
#include "screen.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

using Traits = std::char_traits<char>;
constexpr int eof = Traits::eof();

// How much of a bad token the error line shows before it cuts it short with "...".
constexpr std::size_t tokenShown = 20;

// White space as formatted extraction in the classic locale knows it: blank, \t \n \v \f \r.
bool isSpace(int ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

bool isDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

// What the reading of one answer has seen since its prompt.
struct Reading {
    std::streambuf* in = nullptr; // standard input's buffer
    bool ended = false;           // standard input has ended or failed, now or before
    int error = 0;                // the system's error number of a failed read; 0 for none
    Echo echo;                    // what of the input to come the screen showed at the prompt
};

// Notes a failed read: its error number, and standard input failed for good.
void noteFailedRead(Reading& reading, int error)
{
    reading.error = error;
    reading.ended = true;
    std::cin.setstate(std::ios::badbit);
}

// Standard input's next character, left for the next read; eof once input has ended or failed.
// Inline, as take is: every character comes through both.
inline int peek(Dialog& dialog, Reading& reading)
{
    if (reading.ended) {
        return eof;
    }
    const int ch = reading.in->sgetc();
    if (ch == eof) {
        reading.ended = true;
        std::cin.setstate(std::ios::eofbit);
        noteEndOfInput(dialog);
    }
    return ch;
}

// Takes ch, the character that peek gave; true where it was typed after the prompt.
inline bool take(Dialog& dialog, Reading& reading, int ch)
{
    reading.in->sbumpc();
    return dialog.streams.atTerminal && noteTaken(dialog, reading.echo, ch);
}

// A stream buffer's characters not handed over yet, seen in place: pointers to std::streambuf's
// protected members, formed in a class derived from it, reach them on any buffer.
struct Held : std::streambuf {
    static const char* next(const std::streambuf& buffer)
    {
        return (buffer.*&Held::gptr)();
    }
    static const char* end(const std::streambuf& buffer)
    {
        return (buffer.*&Held::egptr)();
    }
    // cppcheck-suppress constParameter ; gbump moves the buffer's next character on
    static void skip(std::streambuf& buffer, int count)
    {
        (buffer.*&Held::gbump)(count);
    }
};

// What skipRun takes: white space, leading zeros, or digits past what the value and the error
// line keep.
enum class Run { blanks, zeros, digits };

// Whether ch, eof too, belongs to a run.
bool isInRun(Run run, int ch)
{
    switch (run) {
    case Run::blanks:
        return isSpace(ch);
    case Run::zeros:
        return ch == '0';
    case Run::digits:
        return isDigit(ch);
    }
    return false;
}

// Skips the bytes from from on that are repeated, eight at a step, and stops where eight are not
// all it: long runs of blanks or zeros are mostly one byte repeated.
const char* skipRepeated(const char* from, const char* end, char repeated)
{
    constexpr std::size_t step = sizeof(std::uint64_t);
    const std::uint64_t all = 0x0101010101010101U * static_cast<unsigned char>(repeated);
    for (std::uint64_t eight = 0; end - from >= static_cast<std::ptrdiff_t>(step); from += step) {
        std::memcpy(&eight, from, step);
        if (eight != all) {
            break;
        }
    }
    return from;
}

// Where the run that starts at from ends, end at the latest: one loop for each kind of run, so
// that each stays a tight one.
const char* runEnd(Run run, const char* from, const char* end)
{
    switch (run) {
    case Run::blanks:
        return std::find_if_not(
            skipRepeated(from, end, ' '), end, [](char held) { return isSpace(held); });
    case Run::zeros:
        return std::find_if_not(
            skipRepeated(from, end, '0'), end, [](char held) { return held == '0'; });
    case Run::digits:
        return std::find_if_not(from, end, [](char held) { return isDigit(held); });
    }
    return from;
}

// From a file or a pipe, takes a run of characters a buffer's worth at a time; gives the character
// after it as peek does.
int skipRun(Dialog& dialog, Reading& reading, Run run)
{
    int ch = peek(dialog, reading);
    while (isInRun(run, ch)) {
        const char* const from = Held::next(*reading.in);
        const char* const end = Held::end(*reading.in);
        if (from == end) {
            // A buffer that keeps no characters of its own hands them over one a call.
            reading.in->sbumpc();
        } else {
            Held::skip(*reading.in, static_cast<int>(runEnd(run, from, end) - from));
        }
        ch = peek(dialog, reading);
    }
    return ch;
}

// The first bytes of a bad token, one more than the error line shows to tell that it goes on.
struct Token {
    std::array<char, tokenShown + 1> text{};
    std::size_t length = 0;
};

void keep(Token& token, int ch)
{
    if (token.length < token.text.size()) {
        token.text.at(token.length) = static_cast<char>(ch);
        token.length++;
    }
}

// A number as read: its value, exact within 32 bits, and for a count, whose line shows it whatever
// its size, its digits from the first that is not a leading zero.
struct Number {
    bool isCount = false;
    std::int64_t value = 0;
    bool negative = false;
    Token digits;
};

// At a terminal, takes the white space before an answer; true where it held an empty line typed
// after the prompt. A line end that follows an answer only ends that answer's line.
bool skipToAnswer(Dialog& dialog, Reading& reading)
{
    int ch = peek(dialog, reading);
    for (; isSpace(ch); ch = peek(dialog, reading)) {
        const bool endsLine = isLineEnd(ch) && !(ch == '\n' && dialog.cursor.afterReturn);
        const bool typedAfter = take(dialog, reading, ch);
        if (endsLine && !dialog.cursor.lineHasAnswer && typedAfter) {
            return true;
        }
        if (endsLine) {
            dialog.cursor.lineHasAnswer = false;
        }
    }
    return false;
}

// Takes the digits that start at ch into token, and into number as its magnitude, which stops
// growing once it is out of range whatever follows; gives the character after them.
int takeDigits(Dialog& dialog, Reading& reading, int ch, Token& token, Number& number)
{
    // Past this the value is out of range whatever follows, and it can still grow by one digit
    // without overflowing.
    constexpr std::int64_t cap = std::int64_t{1} << 31;
    std::int64_t& magnitude = number.value;
    while (isDigit(ch)) {
        if (magnitude <= cap) {
            magnitude = magnitude * 10 + (ch - '0');
        }
        if (number.isCount && (number.digits.length > 0 || ch != '0')) {
            keep(number.digits, ch);
        }
        keep(token, ch);
        take(dialog, reading, ch);
        // Once the token shown is full, leading zeros change nothing, nor do digits once the
        // value is out of range and the digits shown are full.
        const bool tokenFull = token.length == token.text.size();
        if (!dialog.streams.atTerminal && tokenFull && magnitude == 0) {
            ch = skipRun(dialog, reading, Run::zeros);
        } else if (!dialog.streams.atTerminal && tokenFull && magnitude > cap &&
                   (!number.isCount || number.digits.length == token.length)) {
            ch = skipRun(dialog, reading, Run::digits);
        } else {
            ch = peek(dialog, reading);
        }
    }
    return ch;
}

// Reads the next token, its sign and digits into number, which is taken whatever its range. Where
// no digit came, or at a terminal the token goes on past them, it is refused, its rest in token.
Answer scan(Dialog& dialog, Reading& reading, Token& token, Number& number)
{
    if (dialog.streams.atTerminal && skipToAnswer(dialog, reading)) {
        return Answer::again;
    }
    int ch = peek(dialog, reading);
    while (isSpace(ch)) {
        take(dialog, reading, ch);
        ch = peek(dialog, reading);
        if (!dialog.streams.atTerminal && isSpace(ch)) {
            ch = skipRun(dialog, reading, Run::blanks);
        }
    }
    if (ch == eof) {
        return Answer::ended;
    }
    if (ch == '-' || ch == '+') {
        number.negative = ch == '-';
        keep(token, ch);
        take(dialog, reading, ch);
        ch = peek(dialog, reading);
    }
    const bool digits = isDigit(ch);
    ch = takeDigits(dialog, reading, ch, token, number);
    if (digits && (!dialog.streams.atTerminal || ch == eof || isSpace(ch))) {
        number.value = number.negative ? -number.value : number.value;
        return Answer::taken;
    }
    for (; ch != eof && !isSpace(ch) &&
           (dialog.streams.atTerminal || token.length < token.text.size());
         ch = peek(dialog, reading)) {
        keep(token, ch);
        take(dialog, reading, ch);
    }
    return Answer::refused;
}

// Takes the rest of the typed line, its line end included, and nothing after it.
void dropLine(Dialog& dialog, Reading& reading)
{
    int ch = peek(dialog, reading);
    for (; ch != eof && !isLineEnd(ch); ch = peek(dialog, reading)) {
        take(dialog, reading, ch);
    }
    if (ch != eof) {
        take(dialog, reading, ch);
    }
    dialog.cursor.lineHasAnswer = false;
}

// Names answer i: "nr elem: " for the count, else "v[i]: ".
void appendAnswer(ErrorLine& line, int i)
{
    if (i == countIndex) {
        append(line, "nr elem: ");
        return;
    }
    append(line, "v[");
    appendNumber(line, i);
    append(line, "]: ");
}

// Writes a bad token so that no control character reaches the terminal; "..." when it goes on.
void appendToken(ErrorLine& line, const Token& token)
{
    const char* hex = "0123456789abcdef";
    for (std::size_t at = 0; at < std::min(token.length, tokenShown); at++) {
        const auto ch = static_cast<unsigned char>(token.text.at(at));
        if (ch >= ' ' && ch <= '~') {
            append(line, std::string_view(token.text.data() + at, 1));
        } else {
            const std::array<char, 4> escaped = {'\\', 'x', hex[ch / 16], hex[ch % 16]};
            append(line, std::string_view(escaped.data(), escaped.size()));
        }
    }
    if (token.length > tokenShown) {
        append(line, "...");
    }
}

// Writes the line that says why answer i ended the dialog.
void writeEnded(int i, const Reading& reading, Dialog& dialog)
{
    ErrorLine line = startErrorLine(dialog);
    appendAnswer(line, i);
    if (reading.error != 0) {
        append(line, "read error: ");
        append(line, std::strerror(reading.error)); // NOLINT(concurrency-mt-unsafe): one thread
    } else {
        append(line, "unexpected end of input");
    }
    writeErrorLine(line, dialog);
    // The last screen line of a program whose error lines go elsewhere: ended, so that what comes
    // next (the shell's prompt) starts a line of its own.
    if (dialog.streams.showsPrompts && !dialog.streams.showsErrors && !dialog.cursor.atLineStart) {
        endScreenLine(dialog);
    }
}

void writeNotInteger(int i, const Token& token, Dialog& dialog)
{
    ErrorLine line = startErrorLine(dialog);
    appendAnswer(line, i);
    append(line, "not an integer: \"");
    appendToken(line, token);
    append(line, "\"");
    writeErrorLine(line, dialog);
}

void writeOutOfRange(int i, int capacity, const Number& number, Dialog& dialog)
{
    ErrorLine line = startErrorLine(dialog);
    if (i == countIndex) {
        append(line, "nr elem must be from 1 to ");
        appendNumber(line, capacity);
        append(line, ", got ");
        if (number.value >= INT32_MIN && number.value <= INT32_MAX) {
            appendNumber(line, number.value);
        } else {
            append(line, number.negative ? "-" : "");
            appendToken(line, number.digits);
        }
    } else {
        appendAnswer(line, i);
        append(line, "out of range (-2147483648 to 2147483647)");
    }
    writeErrorLine(line, dialog);
}

// The count must lie from 1 to capacity, an element within 32 bits.
bool isInRange(std::int64_t value, int i, int capacity)
{
    return i == countIndex ? value >= 1 && value <= capacity
                           : value >= INT32_MIN && value <= INT32_MAX;
}

} // namespace

Answer readAnswer(int& result, int i, int capacity, Dialog& dialog)
{
    Reading reading;
    reading.in = std::cin.rdbuf();
    reading.ended = !std::cin.good();
    reading.echo = echoedBeforePrompt(dialog);
    std::cout.flush();
    Token token;
    Number number;
    number.isCount = i == countIndex;
    Answer answer = Answer::ended;
    bool isInteger = false;
    try {
        answer = scan(dialog, reading, token, number);
        isInteger = answer == Answer::taken;
        if (isInteger && !isInRange(number.value, i, capacity)) {
            answer = Answer::refused;
        }
        // At a terminal the rest of a refused answer's line goes with it; its prompt comes again.
        if (dialog.streams.atTerminal && answer == Answer::refused) {
            dropLine(dialog, reading);
        }
    } catch (const std::ios_base::failure& failure) {
        noteFailedRead(reading, failure.code().value());
        answer = Answer::ended;
    }
    if (answer == Answer::ended) {
        writeEnded(i, reading, dialog);
        return answer;
    }
    if (answer == Answer::taken) {
        result = static_cast<int>(number.value);
        dialog.cursor.lineHasAnswer = dialog.streams.atTerminal;
    }
    if (answer != Answer::refused) {
        return answer;
    }
    if (isInteger) {
        writeOutOfRange(i, capacity, number, dialog);
    } else {
        writeNotInteger(i, token, dialog);
    }
    if (dialog.streams.atTerminal && !std::cin.good()) {
        // The end of input cut the refused answer short: nothing more can come.
        writeEnded(i, Reading{}, dialog);
        return Answer::ended;
    }
    return answer;
}
