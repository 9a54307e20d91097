#pragma once

#include "reader.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Input as a test gives it, in chunks. A read brings the next chunk, or at most readSize bytes of
// it; an empty chunk is a read of 0 bytes (Ctrl-D at a terminal), and so is every read after the
// last chunk. At a terminal a chunk is what a person types once the program waits for input: a
// chunk of several lines is a paste, and what a read has not brought of it waits in the
// terminal's queue. A terminal in canonical mode hands over a chunk with no line end at its end as
// Ctrl-D does.
class TestInput : public Source {
public:
    static constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();

    explicit TestInput(std::vector<std::string> typed = {}, std::size_t size = whole)
        : chunks(std::move(typed)), readSize(size)
    {
    }

    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        reads++;
        if (chunk == chunks.size()) {
            return 0;
        }
        const std::string& text = chunks[chunk];
        const std::size_t got = std::min({size, readSize, text.size() - next});
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(next), got, buffer);
        next += got;
        if (next == text.size()) {
            chunk++;
            next = 0;
        }
        return static_cast<std::ptrdiff_t>(got);
    }

    // What a read has left of its chunk; a chunk that no read has begun is not typed yet.
    long waiting() override
    {
        return next == 0 ? 0 : static_cast<long>(chunks[chunk].size() - next);
    }

    bool canonical() override
    {
        return inCanonicalMode;
    }

    bool echoes() override
    {
        return echoing;
    }

    int reads = 0;                // how many reads were made
    bool inCanonicalMode = false; // the terminal's modes, which the test sets
    bool echoing = true;

private:
    std::vector<std::string> chunks;
    std::size_t readSize;
    std::size_t chunk = 0; // the chunk that the next read takes from
    std::size_t next = 0;  // and where in it
};
