#pragma once

class Source;

// What the program asks of the operating system: the build compiles console_posix.cpp or
// console_windows.cpp, the only code that differs between platforms.

// Where the standard streams go.
struct Streams {
    bool atTerminal = false;   // standard input is a terminal (on Windows, a console)
    bool showsPrompts = false; // standard output shows on that terminal
    bool showsErrors = false;  // standard error shows on that terminal
    // Standard output and standard error show on one terminal, whatever standard input is.
    bool outputsShareScreen = false;
    // Standard input is a Windows console, which echoes a typed line with its Enter when the line
    // is read, and a Ctrl-Z typed at a line's start on a line of its own.
    bool windowsConsole = false;
};

Streams findStreams();

// Standard input as the reader's source. A POSIX terminal is read one byte per read and a Windows
// console one typed line per read, so that the lines after the last answer stay for the shell. On
// Windows it also makes Ctrl-C end the program with STATUS_CONTROL_C_EXIT, as it ends other
// console programs there; elsewhere the terminal's signal ends the program.
Source& standardInput(bool atTerminal);

// True once after the program was continued (SIGCONT, as fg sends after Ctrl-Z) while standard
// input is a POSIX terminal, which has then dropped the line being typed; always false on Windows.
bool takeContinued();

// True if standard error is a Windows console whose cursor stands at a line's start, where the
// console puts it as soon as a text fills the line's last column. POSIX terminals hold the cursor
// in that column until the next character comes, so there it is false without asking.
bool errorCursorAtLineStart();

// If the program has a Windows console window of its own, which closes when the program ends
// (started from Explorer, a shortcut or the Run box with no stream redirected), keeps it open
// until its user presses Enter, asking on a line of its own (atLineStart tells whether the cursor
// stands at a line start).
void holdOwnWindow(bool atLineStart);
