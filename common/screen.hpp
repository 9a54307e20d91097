#pragma once

#include "context.hpp"
#include "error_line.hpp"

#include <cstdint>
#include <string_view>

// What reaches the screen: the prompts, the error lines, and the line ends that keep each prompt
// asked again and each error line on a screen line of its own. Only this module moves the cursor.

enum class Place {
    lineStart,   // at the start of a screen line
    afterText,   // after a text of the program's
    afterTyping, // after typing with no line end, which Ctrl-D cut short
};

// Where the cursor stands on the screen, and how much of the typed input the screen shows; only
// this module reads or changes it.
struct Cursor {
    Place at = Place::lineStart;
    std::int64_t shown = 0; // the input's position up to which the screen shows the typing
    bool byTyping = false;  // the typing shown is the last thing on the screen
    bool endSeen = false;   // what the end of input showed is accounted for
};

// A prompt: the count's text alone, or element i's: head, i in decimal, tail.
struct Prompt {
    explicit Prompt(std::string_view count) : head(count) {}
    Prompt(std::string_view before, int element, std::string_view after)
        : head(before), i(element), tail(after)
    {
    }

    std::string_view head;
    int i = countIndex;
    std::string_view tail;
};

// Writes a prompt, not yet flushed. First it ends the screen line if Ctrl-D left typing there with
// no line end, or, for a prompt asked again, if the cursor is not at a line start. Gives the
// reader's position up to which the screen showed the typing before the prompt: at a POSIX
// terminal all that has arrived, echoed as it arrived; in a Windows console what has been read,
// echoed as it was read.
std::int64_t writePrompt(const Context& context, Cursor& cursor, const Prompt& prompt, bool again);

// Before the echo line: ends the screen line if Ctrl-D left typing there with no line end.
void startEchoLine(const Context& context, Cursor& cursor);

// At the program's end: if typing with no line end is the last thing on the screen, ends that
// screen line, so that the shell's prompt starts a line of its own.
void endTypedLine(const Context& context, Cursor& cursor);

bool cursorAtLineStart(const Cursor& cursor);

// Writes the error line that says fault to standard error in one write, then, if endToo, the line
// that says that the end of input cut the same answer short. A line that reaches the screen starts
// a screen line of its own. If the input's end leaves standard output's screen line open while
// error lines go elsewhere, that line is ended too.
void writeErrorLine(const Context& context,
                    Cursor& cursor,
                    const Fault& fault,
                    bool endToo = false);
