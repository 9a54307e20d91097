#pragma once

#include <cstdint>

class Reader;

// The count's place among a dialog's answers; element i comes at i.
constexpr int countIndex = 0;

// Where the standard streams go, decided once at start: whether a person types the answers at a
// terminal, and which of the program's streams that terminal shows.
struct Streams {
    bool atTerminal = false;     // standard input is a terminal (on Windows, a console)
    bool showsPrompts = false;   // standard output is that terminal
    bool showsErrors = false;    // standard error is that terminal
    bool echoesWhenRead = false; // a Windows console, which echoes a typed line as it is read
};

// Where the cursor stands on the screen, and how much of the typed input the screen shows. Only
// the screen module (screen.cpp) reads or changes it.
enum class Place {
    lineStart,   // at the start of a screen line
    afterText,   // after a text of the program's
    afterTyping, // after typing with no line end, which Ctrl-D cut short
};

struct Cursor {
    Place at = Place::lineStart;
    std::int64_t shown = 0; // the input's position up to which the screen shows the typing
    bool byTyping = false;  // the typing shown is the last thing on the screen
    bool endShown = false;  // the echo of a Windows console's Ctrl-Z line is accounted for
};

// What every function of the dialog needs: whose dialog it is, where the standard streams go, the
// reader of its input and where the screen's cursor stands.
struct Dialog {
    const char* program = ""; // the name that starts each error line
    Streams streams;
    Reader* input = nullptr;    // standard input's reader
    bool lineHasAnswer = false; // the scanner's: an answer came from the typed line being read
    int count = 0;              // the count taken last, so that the last element is known
    Cursor cursor;
};
