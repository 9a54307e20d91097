#pragma once

class Reader;

// The count is answer 0 of a dialog; element i is answer i.
constexpr int countIndex = 0;

// Where the standard streams go, found once at the start.
struct Streams {
    bool atTerminal = false;   // standard input is a terminal (on Windows, a console)
    bool showsPrompts = false; // standard output is that terminal
    bool showsErrors = false;  // standard error is that terminal
};

// What every module of the dialog reads. Nothing changes it once the program has started.
struct Context {
    const char* program = ""; // the name that starts each error line
    Streams streams;
    Reader* input = nullptr; // standard input's reader
};
