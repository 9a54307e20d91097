#pragma once

#include "context.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

// Turns the input of one answer into what the answer is; writes nothing. The rules are the
// manual's (consolemax.1).

// How much of a token an error line shows before it cuts it short with "...".
constexpr std::size_t tokenShown = 20;

// The first bytes of a token: one more than an error line shows, to tell that it goes on.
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
    // A number's value: exact where it fits in 32 bits, otherwise beyond that range, with its sign.
    std::int64_t value = 0;
    Token token;  // the token as it was typed
    Token digits; // where asked for, a number's digits from its first that is not a leading zero
};

// What the scanner knows of the typed line being read, between answers at a terminal; only the
// scanner reads or changes it.
struct TypedLine {
    bool hasAnswer = false; // an answer came from it
};

// Reads the next answer from the dialog's input, keeping a number's digits where keepDigits says.
// At a terminal an answer is the whole typed token (a bad one ends where Ctrl-D cut the typing
// short in canonical mode), and an empty line counts only where its line end comes after shown,
// the reader's position up to which the screen showed the typing before the prompt. From a file a
// number ends at its last digit.
Scanned scanAnswer(const Context& context, TypedLine& line, std::int64_t shown, bool keepDigits);

// Takes the rest of the typed line, its line end included, and nothing after it: at a terminal in
// canonical mode, no more than Ctrl-D handed over where it cut the line short.
void dropLine(Reader& input, TypedLine& line);
