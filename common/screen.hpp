#pragma once

#include "dialog.hpp"
#include "error_line.hpp"

// What reaches the screen, kept so that every error line and every prompt asked again starts a
// screen line of its own.

// Ends the screen line that the cursor stands in: through standard error where it reaches the
// screen, so that standard output keeps only the dialog's texts, else through standard output.
void endScreenLine(Dialog& dialog);

// Where the end of input cut the last answer short (Ctrl-D after it, with no line end), ends the
// screen line that still holds its typing.
void endCutLine(Dialog& dialog);

// Notes a prompt or the echo line written: where the screen shows them, the cursor stands inside a
// screen line.
void noteWritten(Dialog& dialog);

// Notes the end of input, after which the cursor stands after the typing that Ctrl-D cut short.
void noteEndOfInput(Dialog& dialog);

// An error line that starts a screen line of its own where it reaches the screen; once written,
// the cursor stands at the start of a line there.
ErrorLine startErrorLine(const Dialog& dialog);
void writeErrorLine(const ErrorLine& line, Dialog& dialog);

// What of the input to come the screen showed before a prompt.
struct Echo {
    long ahead = 0;         // how many of the next characters
    bool toLineEnd = false; // those up to the next line end
};

// On POSIX what waits to be read, in standard input's buffer and in the terminal's queue; in a
// Windows console the rest of the last answer's line. Looked at before the prompt is flushed,
// since a person types an answer only once its prompt shows.
Echo echoedBeforePrompt(const Dialog& dialog);

// At a terminal a typed line ends with LF or, typed ahead while the terminal was in raw mode,
// with CR.
inline bool isLineEnd(int ch)
{
    return ch == '\n' || ch == '\r';
}

// Notes ch, taken from a terminal; true where it was typed after the prompt, which leaves the
// cursor at the start of a line: the terminal echoed its typed line whole. Inline, since every
// typed character comes through here.
inline bool noteTaken(Dialog& dialog, Echo& echo, int ch)
{
    const bool lineEnd = isLineEnd(ch);
    bool typedAfter = false;
    if (echo.toLineEnd) {
        echo.toLineEnd = !lineEnd;
    } else if (echo.ahead > 0) {
        echo.ahead--;
    } else {
        dialog.cursor.atLineStart = true;
        typedAfter = true;
    }
    dialog.cursor.typedLineOpen = !lineEnd;
    dialog.cursor.afterReturn = ch == '\r';
    return typedAfter;
}
