#pragma once

#include "scanner.hpp"

#include <array>
#include <cstddef>
#include <string_view>

// The text of each error line that the programs write.

enum class Reason {
    notInteger,      // answer: not an integer: "TOKEN"
    outOfRange,      // answer: out of range (-2147483648 to 2147483647)
    countOutOfRange, // nr elem must be from 1 to CAPACITY, got COUNT
    endOfInput,      // answer: unexpected end of input
    readError,       // answer: read error: the system's reason
    outOfMemory,     // out of memory
    writeError,      // write error
};

// What an error line says, besides the program's name.
struct Fault {
    Reason reason = Reason::endOfInput;
    int answer = countIndex;          // which answer: countIndex or an element's index
    const Scanned* scanned = nullptr; // the token (notInteger) or the count (countOutOfRange)
    int capacity = 0;                 // the largest count (countOutOfRange)
    int error = 0;                    // the failed read's error number (readError)
};

// An error line with its line end. It is composed in a fixed buffer, since it must still be
// composed when memory has run out. Text past the buffer's end is cut; the line end always fits.
struct ErrorLine {
    static constexpr std::size_t size = 256;
    std::array<char, size> text{};
    std::size_t length = 0;

    [[nodiscard]] std::string_view view() const
    {
        return {text.data(), length};
    }
};

// Composes the line "PROGRAM: ..." that tells of fault.
ErrorLine composeErrorLine(std::string_view program, const Fault& fault);
