#include "scanner.hpp"

#include "reader.hpp"

namespace {

void keep(Token& token, int ch)
{
    if (token.length < token.text.size()) {
        token.text.at(token.length) = static_cast<char>(ch);
        token.length++;
    }
}

// The next character of the typed line. There is none if Ctrl-D cut the typing short at a terminal
// in canonical mode, since a read would wait for the next line, which is typed later.
int peekOnLine(Reader& input)
{
    return input.atCutTyping() ? Reader::end : input.peek();
}

// At a terminal, takes the white space before an answer and returns true if it held an empty line
// typed after the prompt. A line end after an answer only ends that answer's line, and the LF of a
// CR LF ends no line.
bool skipToAnswer(Reader& input, bool& lineAnswered, std::int64_t shown)
{
    for (int ch = input.peek(); isSpace(ch); ch = input.peek()) {
        const bool endsLine = isLineEnd(ch) && !(ch == '\n' && input.lastTaken() == '\r');
        input.take();
        const bool typedAfter = input.position() > shown;
        if (endsLine && !lineAnswered && typedAfter) {
            return true;
        }
        if (endsLine) {
            lineAnswered = false;
        }
    }
    return false;
}

// Takes the digits that start at ch into the token and into the value's magnitude, and returns the
// character after them.
int takeDigits(Reader& input, int ch, Scanned& scanned, bool keepDigits)
{
    // Past this the value is out of range whatever follows, and it can still grow by one digit
    // without overflowing.
    constexpr std::int64_t cap = std::int64_t{1} << 31;
    for (; isDigit(ch); ch = input.peek()) {
        if (scanned.value <= cap) {
            scanned.value = scanned.value * 10 + (ch - '0');
        }
        if (keepDigits && (scanned.digits.length > 0 || ch != '0')) {
            keep(scanned.digits, ch);
        }
        keep(scanned.token, ch);
        input.take();
    }
    return ch;
}

} // namespace

Scanned
scanAnswer(Reader& input, bool typed, bool& lineAnswered, std::int64_t shown, bool keepDigits)
{
    Scanned scanned;
    if (typed && skipToAnswer(input, lineAnswered, shown)) {
        scanned.kind = Scan::emptyLine;
        return scanned;
    }
    // A file's blanks go in a loop of their own: one that also told line ends apart takes libc++'s
    // build past bench/run's gate for 4 MiB of blanks.
    int ch = input.peek();
    for (; isSpace(ch); ch = input.peek()) {
        input.take();
    }
    if (ch == Reader::end) {
        return scanned;
    }
    const bool negative = ch == '-';
    if (ch == '-' || ch == '+') {
        keep(scanned.token, ch);
        input.take();
        ch = input.peek();
    }
    const bool hasDigits = isDigit(ch);
    ch = takeDigits(input, ch, scanned, keepDigits);
    if (hasDigits && (!typed || ch == Reader::end || isSpace(ch))) {
        scanned.kind = Scan::number;
        scanned.value = negative ? -scanned.value : scanned.value;
        lineAnswered = typed;
        return scanned;
    }
    // The rest of a bad token. At a terminal it is taken whole, up to where Ctrl-D cut the typing
    // short; from a file, no further than its error line shows.
    for (; ch != Reader::end && !isSpace(ch) &&
           (typed || scanned.token.length < scanned.token.text.size());
         ch = peekOnLine(input)) {
        keep(scanned.token, ch);
        input.take();
    }
    scanned.kind = Scan::notNumber;
    return scanned;
}

void dropLine(Reader& input, bool& lineAnswered)
{
    for (int ch = peekOnLine(input); ch != Reader::end; ch = peekOnLine(input)) {
        input.take();
        if (isLineEnd(ch)) {
            break;
        }
    }
    lineAnswered = false;
}
