#include "array_console.hpp"

#include "console.hpp"
#include "error_line.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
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
bool isBlank(int ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

bool isDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

// At a terminal a typed line ends with LF or, typed ahead while the terminal was in raw mode,
// with CR.
bool isLineEnd(int ch)
{
    return ch == '\n' || ch == '\r';
}

// What the reading of one answer has seen since its prompt.
struct Reading {
    std::streambuf* in = nullptr; // standard input's buffer
    bool ended = false;           // standard input has ended or failed, now or before
    int error = 0;                // the system's error number of a failed read; 0 for none
    long echoedAhead = 0;         // how many of the next characters were echoed before the prompt
    bool echoedToLineEnd = false; // so were those up to the next line end
};

// Notes a failed read: its error number, and standard input failed for good.
void noteFailedRead(Reading& reading, int error)
{
    reading.error = error;
    reading.ended = true;
    std::cin.setstate(std::ios::badbit);
}

// Notes the end of input, for good: at a terminal one Ctrl-D is final.
void noteEndOfInput(Screen& screen, Reading& reading)
{
    reading.ended = true;
    std::cin.setstate(std::ios::eofbit);
    // Ctrl-D after typed text cuts its line short: the cursor stands after the text. A Windows
    // console has echoed the line of its Ctrl-Z whole, Enter included.
    if (screen.echoesWhenRead) {
        screen.atLineStart = true;
    } else if (screen.typedLineOpen) {
        screen.atLineStart = false;
    }
}

// Standard input's next character, left for the next read; eof once input has ended or failed.
// Every character comes through here and take: inline, so that the compiler keeps them in the
// loops.
inline int peek(Screen& screen, Reading& reading)
{
    if (reading.ended) {
        return eof;
    }
    const int ch = reading.in->sgetc();
    if (ch == eof) {
        noteEndOfInput(screen, reading);
    }
    return ch;
}

// Takes ch, the character that peek gave; true where it was typed after the prompt. At a
// terminal such a character tells that the cursor stands at the start of a screen line: the
// terminal echoed its typed line whole.
inline bool take(Screen& screen, Reading& reading, int ch)
{
    reading.in->sbumpc();
    if (!screen.typed) {
        return false;
    }
    const bool lineEnd = isLineEnd(ch);
    bool typedAfter = false;
    if (reading.echoedToLineEnd) {
        reading.echoedToLineEnd = !lineEnd;
    } else if (reading.echoedAhead > 0) {
        reading.echoedAhead--;
    } else {
        screen.atLineStart = true;
        typedAfter = true;
    }
    screen.typedLineOpen = !lineEnd;
    screen.afterReturn = ch == '\r';
    return typedAfter;
}

// The characters that a stream buffer holds and has not handed over yet, seen in place:
// std::streambuf shows them only to the classes derived from it, and a pointer to its member
// formed here reaches them on any buffer.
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

bool isInRun(Run run, int ch)
{
    switch (run) {
    case Run::blanks:
        return isBlank(ch);
    case Run::zeros:
        return ch == '0';
    case Run::digits:
        return isDigit(ch);
    }
    return false;
}

// From a file or a pipe, where no character needs the screen's bookkeeping, takes a run of
// characters, which may be long, a buffer's worth at a time; gives the character after it as peek
// does.
int skipRun(Screen& screen, Reading& reading, Run run)
{
    const auto inRun = [run](int ch) { return isInRun(run, ch); };
    int ch = peek(screen, reading);
    while (inRun(ch)) {
        const char* const from = Held::next(*reading.in);
        const char* const end = Held::end(*reading.in);
        if (from == end) {
            // A buffer that keeps no characters of its own hands them over one a call.
            reading.in->sbumpc();
        } else {
            Held::skip(*reading.in, static_cast<int>(std::find_if_not(from, end, inRun) - from));
        }
        ch = peek(screen, reading);
    }
    return ch;
}

// Writes head, number in decimal and tail to standard output in one piece, with no locale involved:
// the dialog's prompts and its echo line cost one copy into the stream's buffer each.
void writeNumber(std::string_view head, int number, std::string_view tail)
{
    std::array<char, 32> text{};
    char* end = std::copy(head.begin(), head.end(), text.data());
    end = std::to_chars(end, text.data() + text.size(), number).ptr;
    end = std::copy(tail.begin(), tail.end(), end);
    std::cout.write(text.data(), end - text.data());
}

// Ends the screen line that the cursor stands in: through standard error where it reaches the
// screen, so that standard output keeps only the dialog's texts, else through standard output.
void endScreenLine(Screen& screen)
{
    if (screen.showsErrors) {
        std::cerr.put('\n');
        std::cerr.flush();
    } else {
        std::cout.put('\n');
    }
    screen.atLineStart = true;
}

// Where the end of input cut the last answer short (Ctrl-D after it, with no line end), the
// cursor still stands after its typing: ends that screen line, so that what comes next starts
// its own.
void endCutLine(Screen& screen)
{
    if (!std::cin.good() && screen.showsPrompts && !screen.atLineStart) {
        endScreenLine(screen);
    }
}

// Writes the prompt for the answer that i counts: the count for 0, else element i. A prompt asked
// again starts a screen line of its own.
void prompt(int i, bool again, Screen& screen)
{
    if (again && screen.showsPrompts && !screen.atLineStart) {
        endScreenLine(screen);
    }
    endCutLine(screen);
    if (i == 0) {
        std::cout << "nr elem = ";
    } else {
        writeNumber("v[", i, "] = ");
    }
    if (screen.showsPrompts) {
        screen.atLineStart = false;
    }
}

// Notes what of the input to come the screen shows before the prompt just written, then shows the
// prompt: on POSIX what waits to be read, in the stream's buffer and in the terminal's queue; in a
// Windows console the rest of the last answer's line. The queue is looked at before the prompt
// goes out, since a person types an answer only once its prompt shows.
Reading startReading(const Screen& screen)
{
    Reading reading;
    reading.in = std::cin.rdbuf();
    reading.ended = !std::cin.good();
    if (screen.echoesWhenRead) {
        reading.echoedToLineEnd = screen.lineHasAnswer;
    } else if (screen.typed && !reading.ended) {
        const std::streamsize buffered = std::max<std::streamsize>(reading.in->in_avail(), 0);
        reading.echoedAhead = static_cast<long>(buffered) + typedAhead();
    }
    std::cout.flush();
    return reading;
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

enum class Scanned { ended, emptyLine, notInteger, number };

// At a terminal, takes the white space before an answer; true where it held an empty line that a
// person entered at the prompt. A line end there ends the line of the answers before it or, where
// none came from it, an empty line; one that the screen showed before the prompt (pasted or typed
// ahead) asks nothing again.
bool skipToAnswer(Screen& screen, Reading& reading)
{
    int ch = peek(screen, reading);
    for (; isBlank(ch); ch = peek(screen, reading)) {
        const bool endsLine = isLineEnd(ch) && !(ch == '\n' && screen.afterReturn);
        const bool typedAfter = take(screen, reading, ch);
        if (endsLine && !screen.lineHasAnswer && typedAfter) {
            return true;
        }
        if (endsLine) {
            screen.lineHasAnswer = false;
        }
    }
    return false;
}

// Takes the digits that start at ch into token, and into number as its magnitude, which stops
// growing once it is out of range whatever follows; gives the character after them.
int takeDigits(Screen& screen, Reading& reading, int ch, Token& token, Number& number)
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
        take(screen, reading, ch);
        // Once the token shown is full, leading zeros change nothing, nor do digits once the
        // value is out of range and the digits shown are full.
        const bool tokenFull = token.length == token.text.size();
        if (!screen.typed && tokenFull && magnitude == 0) {
            ch = skipRun(screen, reading, Run::zeros);
        } else if (!screen.typed && tokenFull && magnitude > cap &&
                   (!number.isCount || number.digits.length == token.length)) {
            ch = skipRun(screen, reading, Run::digits);
        } else {
            ch = peek(screen, reading);
        }
    }
    return ch;
}

// Reads the next token: skips white space, takes an optional sign and decimal digits into number,
// and leaves what follows. Where no digit came, or at a terminal, where an answer is the whole
// token, a token that goes on is not an integer: its rest is taken into token too.
Scanned scan(Screen& screen, Reading& reading, Token& token, Number& number)
{
    if (screen.typed && skipToAnswer(screen, reading)) {
        return Scanned::emptyLine;
    }
    int ch = peek(screen, reading);
    while (isBlank(ch)) {
        take(screen, reading, ch);
        ch = peek(screen, reading);
        if (!screen.typed && isBlank(ch)) {
            ch = skipRun(screen, reading, Run::blanks);
        }
    }
    if (ch == eof) {
        return Scanned::ended;
    }
    if (ch == '-' || ch == '+') {
        number.negative = ch == '-';
        keep(token, ch);
        take(screen, reading, ch);
        ch = peek(screen, reading);
    }
    const bool digits = isDigit(ch);
    ch = takeDigits(screen, reading, ch, token, number);
    if (digits && (!screen.typed || ch == eof || isBlank(ch))) {
        number.value = number.negative ? -number.value : number.value;
        return Scanned::number;
    }
    for (; ch != eof && !isBlank(ch) && (screen.typed || token.length < token.text.size());
         ch = peek(screen, reading)) {
        keep(token, ch);
        take(screen, reading, ch);
    }
    return Scanned::notInteger;
}

// Takes the rest of the typed line, its line end included, and nothing after it.
void dropLine(Screen& screen, Reading& reading)
{
    int ch = peek(screen, reading);
    for (; ch != eof && !isLineEnd(ch); ch = peek(screen, reading)) {
        take(screen, reading, ch);
    }
    if (ch != eof) {
        take(screen, reading, ch);
    }
    screen.lineHasAnswer = false;
}

// Starts an error line: on the screen, a screen line of its own.
ErrorLine screenLine(const char* program, const Screen& screen)
{
    return startLine(program, screen.showsErrors && !screen.atLineStart);
}

// Names the answer that i counts: "nr elem: " for the count (i is 0), else "v[i]: ".
void appendAnswer(ErrorLine& line, int i)
{
    if (i == 0) {
        append(line, "nr elem: ");
        return;
    }
    append(line, "v[");
    appendNumber(line, i);
    append(line, "]: ");
}

void writeErrorLine(ErrorLine& line, Screen& screen)
{
    writeLine(line);
    if (screen.showsErrors) {
        screen.atLineStart = true;
    }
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

// Writes the line that says why the answer that i counts ended the dialog.
void writeEnded(const char* program, int i, const Reading& reading, Screen& screen)
{
    ErrorLine line = screenLine(program, screen);
    appendAnswer(line, i);
    if (reading.error != 0) {
        append(line, "read error: ");
        append(line, std::strerror(reading.error)); // NOLINT(concurrency-mt-unsafe): one thread
    } else {
        append(line, "unexpected end of input");
    }
    writeErrorLine(line, screen);
    // The last screen line of a program whose error lines go elsewhere: ended, so that what comes
    // next (the shell's prompt) starts a line of its own.
    if (screen.showsPrompts && !screen.showsErrors && !screen.atLineStart) {
        endScreenLine(screen);
    }
}

// What one read of an answer came to.
enum class Answer {
    taken,   // stored
    again,   // an empty line at a terminal: nothing to say, the prompt comes again
    refused, // not a number, out of range, or a count outside 1 to capacity; its line is written
    ended,   // standard input ended or failed; its line is written
};

// Writes the line that refuses the answer that i counts, scanned as token and number.
void writeRefusal(const char* program,
                  int i,
                  int capacity,
                  Scanned scanned,
                  const Token& token,
                  const Number& number,
                  Screen& screen)
{
    ErrorLine line = screenLine(program, screen);
    if (scanned == Scanned::notInteger) {
        appendAnswer(line, i);
        append(line, "not an integer: \"");
        appendToken(line, token);
        append(line, "\"");
    } else if (i == 0) {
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
    writeErrorLine(line, screen);
}

// Whether a scanned token is an answer to refuse: not an integer, a count (i is 0) outside 1 to
// capacity, or an element out of range.
bool isRefused(Scanned scanned, std::int64_t value, int i, int capacity)
{
    const bool inRange =
        i == 0 ? value >= 1 && value <= capacity : value >= INT32_MIN && value <= INT32_MAX;
    return scanned == Scanned::notInteger || (scanned == Scanned::number && !inRange);
}

// Reads the answer to the prompt just written into result: the count (i is 0), which must lie from
// 1 to capacity, or element i. Writes the line of an answer that is not taken.
Answer readAnswer(int& result, int i, int capacity, const char* program, Screen& screen)
{
    Reading reading = startReading(screen);
    Token token;
    Number number;
    number.isCount = i == 0;
    Scanned scanned = Scanned::ended;
    bool refused = false;
    try {
        scanned = scan(screen, reading, token, number);
        refused = isRefused(scanned, number.value, i, capacity);
        // At a terminal the rest of a refused answer's line goes with it; its prompt comes again.
        if (screen.typed && refused) {
            dropLine(screen, reading);
        }
    } catch (const std::ios_base::failure& failure) {
        noteFailedRead(reading, failure.code().value());
    }
    if (scanned == Scanned::ended || reading.error != 0) {
        writeEnded(program, i, reading, screen);
        return Answer::ended;
    }
    if (scanned == Scanned::emptyLine) {
        return Answer::again;
    }
    if (!refused) {
        result = static_cast<int>(number.value);
        screen.lineHasAnswer = screen.typed;
        return Answer::taken;
    }
    writeRefusal(program, i, capacity, scanned, token, number, screen);
    return Answer::refused;
}

// Prompts for the answer that i counts and reads it into result; false when the dialog ends
// instead. At a terminal a refused answer is asked again while input remains.
bool ask(int& result, int i, int capacity, const char* program, Screen& screen)
{
    for (bool again = false;; again = true) {
        prompt(i, again, screen);
        const Answer answer = readAnswer(result, i, capacity, program, screen);
        if (answer == Answer::taken) {
            return true;
        }
        if (answer == Answer::ended || !screen.typed) {
            return false;
        }
        if (!std::cin.good()) {
            // The end of input cut the refused answer short: nothing more can come.
            writeEnded(program, i, Reading{}, screen);
            return false;
        }
    }
}

} // namespace

bool readVector(int& l, int* v, int capacity, const char* program, Screen& screen)
{
    int n = 0;
    if (!ask(n, 0, capacity, program, screen)) {
        return false;
    }
    l = n;
    for (int i = 0; i < l; i++) {
        if (!ask(v[i], i + 1, capacity, program, screen)) {
            return false;
        }
    }
    endCutLine(screen);
    // The echo line and the maximum that follow leave the cursor inside a screen line.
    if (screen.showsPrompts) {
        screen.atLineStart = false;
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
