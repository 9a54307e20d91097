#pragma once

class Reader;

#include <array>
#include <cstddef>
#include <cstdint>

// Turns the input of one answer into a number, an empty line, a bad token or the end, and writes
// nothing. The manual (consolemax.1) gives the rules.

// How many characters of a token an error line shows before it cuts the token short with "...".
constexpr std::size_t tokenShown = 20;

// The first bytes of a token. It holds one more than an error line shows, to tell whether the token
// goes on.
struct Token {
    std::array<char, tokenShown + 1> text{};
    std::size_t length = 0;
};

enum class Scan {
    number,    // an integer, whatever its range
    emptyLine, // at a terminal, Enter after the prompt with no answer on its line
    notNumber, // a token that is no integer
    ended,     // the input ended or a read failed before an answer began
};

struct Scanned {
    Scan kind = Scan::ended;
    // A number's value: exact if it fits in 32 bits, else beyond that range with its sign.
    std::int64_t value = 0;
    Token token;  // the token as it was typed
    Token digits; // if asked for, a number's digits without leading zeros
};

// Reads the next answer, keeping a number's digits if keepDigits is set. typed says whether the
// input is typed at a terminal, where an answer is the whole typed token and, in canonical mode, a
// bad token ends where Ctrl-D cut the typing short. There an empty line counts only if its line end
// comes after shown, the input's position up to which the screen showed the typing before the
// prompt; lineAnswered tells, between calls, whether an answer came from the typed line being read.
// From a file a number ends at its last digit.
Scanned
scanAnswer(Reader& input, bool typed, bool& lineAnswered, std::int64_t shown, bool keepDigits);

// Takes the rest of the typed line with its line end, and nothing after it. At a terminal in
// canonical mode it takes no more than Ctrl-D handed over if Ctrl-D cut the line short.
void dropLine(Reader& input, bool& lineAnswered);
