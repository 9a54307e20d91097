#pragma once

class Reader;

// The count's place among a dialog's answers; element i comes at i.
constexpr int countIndex = 0;

// Where the standard streams go, decided once at start: whether a person types the answers at a
// terminal, and which of the program's streams that terminal shows.
struct Streams {
    bool atTerminal = false;   // standard input is a terminal (on Windows, a console)
    bool showsPrompts = false; // standard output is that terminal
    bool showsErrors = false;  // standard error is that terminal
};

// What every module of the dialog reads and none changes once the program has started.
struct Context {
    const char* program = ""; // the name that starts each error line
    Streams streams;
    Reader* input = nullptr; // standard input's reader
};
