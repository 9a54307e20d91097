#include "screen.hpp"

#include "reader.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

// Ends the screen line that the cursor stands in: through standard error where it reaches the
// screen, so that standard output keeps only the dialog's texts, else through standard output
// where that does.
void endScreenLine(Dialog& dialog)
{
    if (dialog.streams.showsErrors) {
        std::cerr.put('\n');
        std::cerr.flush();
    } else if (dialog.streams.showsPrompts) {
        std::cout.put('\n');
    } else {
        return;
    }
    dialog.cursor.at = Place::lineStart;
    dialog.cursor.byTyping = false;
}

// Looks at the typing that has reached the screen: where it is the last thing there, the cursor
// stands after it. At a POSIX terminal, if readAhead allows, it first reads what has arrived of the
// typed line being read, to see whether it has a line end: of the first typed line too, before the
// dialog has read anything, but only if standard output shows on the terminal, since a failed
// first write would otherwise end the program with a line taken from the shell.
void lookAtTyping(Dialog& dialog, bool readAhead)
{
    if (!dialog.streams.atTerminal) {
        return;
    }
    Reader& input = *dialog.input;
    Cursor& cursor = dialog.cursor;
    if (readAhead && (input.lastRead() != Reader::end || dialog.streams.showsPrompts)) {
        input.readLineAhead();
    }
    const long waiting = input.waiting();
    const std::int64_t arrived = input.position() + input.held() + waiting;
    if (arrived > cursor.shown) {
        cursor.shown = arrived;
        cursor.byTyping = true;
    }
    if (cursor.byTyping) {
        // A Windows console echoes each line that it brings with its Enter, also if Ctrl-Z cut
        // the line short. Lines typed ahead past those read are taken to end with a line
        // end, as they nearly always do: only reading them would tell.
        const bool lineEnded =
            dialog.streams.echoesWhenRead || waiting > 0 || isLineEnd(input.lastRead());
        cursor.at = lineEnded ? Place::lineStart : Place::afterTyping;
    }
    if (dialog.streams.echoesWhenRead && input.ended() && input.error() == 0 && !cursor.endShown) {
        cursor.endShown = true;
        // After a whole line, the read that found the end brought a line of Ctrl-Z and Enter of
        // its own, which the console echoed after whatever the program had written. Ctrl-Z
        // within a line was echoed with that line, before the prompts written since.
        const int last = input.lastRead();
        if (last == Reader::end || isLineEnd(last)) {
            cursor.at = Place::lineStart;
            cursor.byTyping = false;
        }
    }
}

// An error line as it is formed; text past the buffer's end is cut, and the line end always fits.
struct Line {
    std::array<char, 256> text{};
    std::size_t length = 0;
};

void add(Line& line, std::string_view text)
{
    const std::size_t room = line.text.size() - 1 - line.length;
    const std::size_t taken = std::min(text.size(), room);
    std::copy_n(text.begin(), taken, line.text.begin() + static_cast<std::ptrdiff_t>(line.length));
    line.length += taken;
}

void addNumber(Line& line, long long number)
{
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    add(line, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

// Adds a token so that no control character reaches the terminal, and a quote or a backslash in
// it cannot be read as the token's end or as an escape; "..." where it goes on.
void addToken(Line& line, const Token& token)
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

// "nr elem" for the count, else "v[i]".
void addAnswer(Line& line, int i)
{
    if (i == countIndex) {
        add(line, "nr elem");
        return;
    }
    add(line, "v[");
    addNumber(line, i);
    add(line, "]");
}

// The count's value where it fits in 32 bits, else its sign and its digits.
void addCount(Line& line, const Scanned& count)
{
    if (count.value >= INT32_MIN && count.value <= INT32_MAX) {
        addNumber(line, count.value);
        return;
    }
    add(line, count.value < 0 ? "-" : "");
    addToken(line, count.digits);
}

} // namespace

void startText(Dialog& dialog, bool askedAgain)
{
    lookAtTyping(dialog, true);
    const Place at = dialog.cursor.at;
    if (dialog.streams.showsPrompts &&
        (at == Place::afterTyping || (askedAgain && at != Place::lineStart))) {
        endScreenLine(dialog);
    }
}

void noteTextWritten(Dialog& dialog)
{
    if (dialog.streams.showsPrompts) {
        dialog.cursor.at = Place::afterText;
        dialog.cursor.byTyping = false;
    }
}

std::int64_t shownBeforePrompt(Dialog& dialog)
{
    lookAtTyping(dialog, true);
    return dialog.cursor.shown;
}

void endTypedLine(Dialog& dialog)
{
    lookAtTyping(dialog, false);
    if (dialog.cursor.at == Place::afterTyping) {
        endScreenLine(dialog);
    }
}

bool cursorAtLineStart(const Dialog& dialog)
{
    return dialog.cursor.at == Place::lineStart;
}

void writeErrorLine(Dialog& dialog, const Fault& fault)
{
    // Reads ahead only after a refused answer: the dialog goes on reading after it.
    lookAtTyping(dialog,
                 fault.reason == Reason::notInteger || fault.reason == Reason::outOfRange ||
                     fault.reason == Reason::countOutOfRange);
    Line line;
    if (dialog.streams.showsErrors && dialog.cursor.at != Place::lineStart) {
        add(line, "\n");
    }
    add(line, dialog.program);
    add(line, ": ");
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
    line.text.at(line.length) = '\n';
    line.length++;
    if (fault.beforeStreams) {
        (void)std::fwrite(line.text.data(), 1, line.length, stderr);
        return;
    }
    std::cerr.write(line.text.data(), static_cast<std::streamsize>(line.length));
    std::cerr.flush();
    if (dialog.streams.showsErrors) {
        dialog.cursor.at = Place::lineStart;
        dialog.cursor.byTyping = false;
    }
    // The last screen line of a program whose error lines go elsewhere: ended, so that what comes
    // next (the shell's prompt) starts a line of its own.
    const bool ends = fault.reason == Reason::endOfInput || fault.reason == Reason::readError;
    if (ends && dialog.streams.showsPrompts && !dialog.streams.showsErrors &&
        dialog.cursor.at != Place::lineStart) {
        endScreenLine(dialog);
    }
}
