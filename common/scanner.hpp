#pragma once

#include "context.hpp"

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

// What the scanner remembers between answers at a terminal about the typed line being read. Only
// the scanner reads or changes it.
struct TypedLine {
    bool hasAnswer = false; // an answer came from it
};

// Reads the next answer from the dialog's input, keeping a number's digits if keepDigits is set. At
// a terminal an answer is the whole typed token; in canonical mode a bad token ends where Ctrl-D
// cut the typing short. There an empty line counts only if its line end comes after shown, the
// reader's position up to which the screen showed the typing before the prompt. From a file a
// number ends at its last digit.
Scanned scanAnswer(const Context& context, TypedLine& line, std::int64_t shown, bool keepDigits);

// Takes the rest of the typed line with its line end, and nothing after it. At a terminal in
// canonical mode it takes no more than Ctrl-D handed over if Ctrl-D cut the line short.
void dropLine(Reader& input, TypedLine& line);
