#pragma once

#include "context.hpp"
#include "error_line.hpp"

#include <cstdint>
#include <string_view>

// What reaches the screen: the prompts, the error lines, and the line ends that put each repeated
// prompt and each error line on a screen line of its own. Only this module moves the cursor.

enum class Place {
    lineStart,   // at the start of a screen line
    afterText,   // after a text of the program's
    afterTyping, // after typing with no line end, which Ctrl-D cut short
};

// Where the cursor stands, and how much of the typed input the screen shows. Only this module reads
// or changes it.
struct Cursor {
    Place at = Place::lineStart;
    std::int64_t shown = 0; // the input's position up to which the screen shows the typing
    bool byTyping = false;  // the typing shown is the last thing on the screen
    bool endSeen = false;   // what the end of input showed is accounted for
};

// A prompt: the count's text alone, or for element i the head, i in decimal and the tail.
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

// Writes a prompt without flushing it. First it ends the screen line if Ctrl-D left typing there
// with no line end, or if the prompt is asked again and the cursor is not at a line start. Returns
// the reader's position up to which the screen showed the typing before the prompt. At a POSIX
// terminal that is all that has arrived, since the terminal echoes typing as it arrives; at a
// Windows console it is what has been read, since the console echoes a line when it is read.
std::int64_t writePrompt(const Context& context, Cursor& cursor, const Prompt& prompt, bool again);

// Before the echo line: ends the screen line if Ctrl-D left typing there with no line end.
void startEchoLine(const Context& context, Cursor& cursor);

// At the program's end, ends the screen line if typing with no line end is the last thing on it, so
// that the shell's prompt starts a line of its own.
void endTypedLine(const Context& context, Cursor& cursor);

bool cursorAtLineStart(const Cursor& cursor);

// Writes the error line for fault to standard error in one write. If endToo is set, it then writes
// the line that says that the end of input cut the same answer short. Each line that reaches the
// screen starts a screen line of its own. If the input ends while standard output's screen line is
// open and error lines go elsewhere, that screen line is ended too.
void writeErrorLine(const Context& context,
                    Cursor& cursor,
                    const Fault& fault,
                    bool endToo = false);
