#include "screen.hpp"

#include "error_line.hpp"
#include "reader.hpp"

#include <algorithm>
#include <array>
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
// stands after it. At a POSIX terminal, where readAhead allows, it first reads what has arrived of
// the typed line being read, to see whether it has a line end: of the first typed line too, before
// the dialog has read anything, but only where standard output shows on the terminal, since a
// failed first write would otherwise end the program with a line taken from the shell.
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
        // A Windows console echoes each line that it brings with its Enter, also where Ctrl-Z
        // cut the line short. Lines typed ahead past those read are taken to end with a line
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
    // One write: the line end that starts a screen line of its own, then the line.
    const ErrorLine line = composeErrorLine(dialog.program, fault);
    std::array<char, 1 + ErrorLine::size> written{};
    std::size_t length = 0;
    if (dialog.streams.showsErrors && dialog.cursor.at != Place::lineStart) {
        written.at(length) = '\n';
        length++;
    }
    const std::string_view text = line.view();
    std::copy(text.begin(), text.end(), written.begin() + static_cast<std::ptrdiff_t>(length));
    length += text.size();
    std::cerr.write(written.data(), static_cast<std::streamsize>(length));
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
