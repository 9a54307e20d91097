#pragma once

// What every function of the dialog needs: whose dialog it is, where the standard streams go and
// where the screen's cursor stands.

// Where the standard streams go, decided once at start: whether a person types the answers at a
// terminal, and which of the program's streams that terminal shows.
struct Streams {
    bool atTerminal = false;     // standard input is a terminal (on Windows, a console)
    bool showsPrompts = false;   // standard output is that terminal
    bool showsErrors = false;    // standard error is that terminal
    bool echoesWhenRead = false; // a Windows console, which echoes a typed line as it is read
};

// Where the cursor stands and what the typed line holds, as characters are taken and lines
// written. A POSIX terminal echoes a typed line as it arrives, a Windows console as the program
// reads it; a typed line reaches the program only once it is echoed whole, its line end included,
// unless Ctrl-D cuts it short.
struct Cursor {
    bool atLineStart = true;    // the cursor stands at the start of a screen line
    bool typedLineOpen = false; // the last character taken was no line end
    bool lineHasAnswer = false; // an answer has been taken from the typed line being read
    bool afterReturn = false;   // the last character taken was a CR: a LF next ends no other line
    bool cutShort = false;      // Ctrl-D cut the typed line short; no prompt was written since
};

struct Dialog {
    const char* program = ""; // the name that starts each error line
    Streams streams;
    Cursor cursor;
};
