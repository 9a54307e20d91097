#pragma once

#include "dialog.hpp"
#include "error_line.hpp"

#include <cstdint>

// What reaches the screen besides the dialog's own texts: the line ends that keep each prompt
// asked again and each error line on a screen line of its own, and the error lines themselves.
// Only this module moves the cursor.

// Before the dialog writes a prompt or its echo line: ends the screen line where Ctrl-D left typing
// with no line end, or, for a prompt asked again, where the cursor is not at a line start.
void startText(Dialog& dialog, bool askedAgain);

// After the dialog wrote a text: where the screen shows it, the cursor stands after it.
void noteTextWritten(Dialog& dialog);

// The reader's position up to which the screen shows the typing before a prompt: at a POSIX
// terminal all that has arrived, echoed as it arrived; in a Windows console what has been read,
// echoed as it was read. Asked before the prompt is flushed, since a person types an answer only
// once its prompt shows.
std::int64_t shownBeforePrompt(Dialog& dialog);

// At the program's end: where typing with no line end is the last thing on the screen, ends that
// screen line, so that the shell's prompt starts a line of its own.
void endTypedLine(Dialog& dialog);

bool cursorAtLineStart(const Dialog& dialog);

// Writes the error line that says fault to standard error in one write. If the line reaches the
// screen, it starts a screen line of its own. If the input's end leaves standard output's screen
// line open while error lines go elsewhere, that line is ended too.
void writeErrorLine(Dialog& dialog, const Fault& fault);
