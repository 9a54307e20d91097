#pragma once

#include <array>
#include <streambuf>

// Standard input's one reader, which std::cin reads through on every C++ library (theirs differ in
// how much they read ahead, how they report a failed read and what they give back). At a terminal
// each read brings one typed line, so that later lines stay for the shell; from a file or a pipe it
// reads fixed-size blocks. A failed read throws std::ios_base::failure with the error number.
// Its block is left unset, so that its pages stay untouched until a read fills them.
class InputBuffer : public std::streambuf { // NOLINT(cppcoreguidelines-pro-type-member-init)
public:
    // Reads standard input from here on, a typed line a read where it is a terminal.
    void readFrom(bool atTerminal);

    // Gives back what was read ahead and not taken: a seekable input's offset moves back to right
    // after the last character taken, so that the next reader of the file starts there.
    void giveBack();

protected:
    int_type underflow() override;

private:
    bool typed = false;            // standard input is a terminal (on Windows, a console)
    bool ended = false;            // Ctrl-Z in a Windows file: nothing after it is input
    char* readEnd = nullptr;       // where the last read's bytes end, Ctrl-Z and after included
    std::array<char, 65536> block; // what the last read brought
};
