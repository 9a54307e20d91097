#pragma once

// The terminal that standard input reads from, when a person types the answers, and what of the
// program's output reaches it. Which streams go there is decided once, at start; the dialog then
// keeps track of where the cursor stands and of the line being typed, so that every error line and
// every prompt asked again starts a screen line of its own.
//
// On POSIX a terminal echoes a typed line when it arrives, on Windows when the program reads it. A
// typed line reaches the program only once it is echoed whole, its line end included; Ctrl-D alone
// cuts it short.
struct Screen {
    bool typed = false;          // standard input is a terminal (on Windows, a console)
    bool showsPrompts = false;   // standard output is that terminal
    bool showsErrors = false;    // standard error is that terminal
    bool echoesWhenRead = false; // a Windows console: it echoes a typed line when it is read
    bool atLineStart = true;     // the cursor stands at the start of a screen line
    bool typedLineOpen = false;  // the last character taken was no line end
    bool lineHasAnswer = false;  // an answer has been taken from the typed line being read
    bool afterReturn = false;    // the last character taken was a CR: a LF next ends no other line
};
