#pragma once

class Reader;

// What every function of the dialog needs: whose dialog it is, where the standard streams go, the
// reader of its input and where the screen's cursor stands.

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

// Where the cursor stands on the screen. Only the screen module (screen.cpp) reads or changes it.
struct Cursor {
    bool atLineStart = true; // the cursor stands at the start of a screen line
    bool cutShort = false;   // Ctrl-D cut typing short, and nothing was written since
};

struct Dialog {
    const char* program = ""; // the name that starts each error line
    Streams streams;
    Reader* input = nullptr;    // standard input's reader
    bool lineHasAnswer = false; // the scanner's: an answer came from the typed line being read
    Cursor cursor;
};
