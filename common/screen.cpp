#include "screen.hpp"

#include "error_line.hpp"
#include "output.hpp"
#include "reader.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace {

// Ends the screen line that the cursor stands in. The line end goes to standard error if that
// reaches the screen, so that standard output keeps only the dialog's texts, else to standard
// output if that does.
void endScreenLine(const Context& context, Cursor& cursor)
{
    if (context.streams.showsErrors) {
        std::cerr.put('\n');
        std::cerr.flush();
    } else if (context.streams.showsPrompts) {
        std::cout.put('\n');
    } else {
        return;
    }
    cursor.at = Place::lineStart;
    cursor.byTyping = false;
}

// Looks at the typing that has reached the screen; if it is the last thing there, the cursor stands
// after it. At a POSIX terminal, if readAhead is set, it first reads what has arrived of the typed
// line being read, to see whether that line has a line end. Before the dialog has read anything, it
// does so only if standard output shows on the terminal: otherwise a failed first write would end
// the program with a line taken from the shell.
void lookAtTyping(const Context& context, Cursor& cursor, bool readAhead)
{
    if (!context.streams.atTerminal) {
        return;
    }
    Reader& input = *context.input;
    if (readAhead && (input.lastRead() != Reader::end || context.streams.showsPrompts)) {
        input.readLineAhead();
    }
    const long waiting = input.waiting();
    const std::int64_t arrived = input.position() + input.held() + waiting;
    if (arrived > cursor.shown) {
        cursor.shown = arrived;
        cursor.byTyping = true;
    }
    if (cursor.byTyping) {
        // Lines typed ahead beyond those read are assumed to end with a line end, as they nearly
        // always do; only reading them would tell.
        const bool lineEnded =
            input.echoesLinesWhenRead() || waiting > 0 || isLineEnd(input.lastRead());
        cursor.at = lineEnded ? Place::lineStart : Place::afterTyping;
    }
    if (input.ended() && input.error() == 0 && !cursor.endSeen) {
        cursor.endSeen = true;
        if (input.showsEndOnItsOwnLine()) {
            cursor.at = Place::lineStart;
            cursor.byTyping = false;
        }
    }
}

void writeOneLine(const Context& context, Cursor& cursor, const Fault& fault)
{
    // Reads ahead only after a refused answer, since only then does the dialog go on reading.
    lookAtTyping(context,
                 cursor,
                 fault.reason == Reason::notInteger || fault.reason == Reason::outOfRange ||
                     fault.reason == Reason::countOutOfRange);
    // One write: the line end that starts a screen line of its own, then the line.
    const ErrorLine line = composeErrorLine(context.program, fault);
    std::array<char, 1 + ErrorLine::size> written{};
    std::size_t length = 0;
    if (context.streams.showsErrors && cursor.at != Place::lineStart) {
        written.at(length) = '\n';
        length++;
    }
    const std::string_view text = line.view();
    std::copy(text.begin(), text.end(), written.begin() + static_cast<std::ptrdiff_t>(length));
    length += text.size();
    std::cerr.write(written.data(), static_cast<std::streamsize>(length));
    std::cerr.flush();
    if (context.streams.showsErrors) {
        cursor.at = Place::lineStart;
        cursor.byTyping = false;
    }
    // If error lines go elsewhere, the program's last screen line is ended here, so that the
    // shell's prompt starts a line of its own.
    const bool ends = fault.reason == Reason::endOfInput || fault.reason == Reason::readError;
    if (ends && context.streams.showsPrompts && !context.streams.showsErrors &&
        cursor.at != Place::lineStart) {
        endScreenLine(context, cursor);
    }
}

// Called after a text is written: if the screen shows it, the cursor stands after it.
void noteTextWritten(const Context& context, Cursor& cursor)
{
    if (context.streams.showsPrompts) {
        cursor.at = Place::afterText;
        cursor.byTyping = false;
    }
}

} // namespace

std::int64_t writePrompt(const Context& context, Cursor& cursor, const Prompt& prompt, bool again)
{
    lookAtTyping(context, cursor, true);
    if (context.streams.showsPrompts &&
        (cursor.at == Place::afterTyping || (again && cursor.at != Place::lineStart))) {
        endScreenLine(context, cursor);
    }
    if (prompt.i == countIndex) {
        writeText(prompt.head);
    } else {
        writeNumber(prompt.head, prompt.i, prompt.tail);
    }
    noteTextWritten(context, cursor);
    return cursor.shown;
}

void startEchoLine(const Context& context, Cursor& cursor)
{
    lookAtTyping(context, cursor, true);
    if (context.streams.showsPrompts && cursor.at == Place::afterTyping) {
        endScreenLine(context, cursor);
    }
    noteTextWritten(context, cursor);
}

void endTypedLine(const Context& context, Cursor& cursor)
{
    lookAtTyping(context, cursor, false);
    if (cursor.at == Place::afterTyping) {
        endScreenLine(context, cursor);
    }
}

bool cursorAtLineStart(const Cursor& cursor)
{
    return cursor.at == Place::lineStart;
}

void writeErrorLine(const Context& context, Cursor& cursor, const Fault& fault, bool endToo)
{
    writeOneLine(context, cursor, fault);
    if (endToo) {
        Fault end = fault;
        end.reason = Reason::endOfInput;
        writeOneLine(context, cursor, end);
    }
}
