#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

// Standard input as a terminal gives it. Each chunk of typed text arrives only when the program
// waits for input, as a person types a line once its prompt shows; a chunk of several lines is a
// paste, and an empty chunk is a Ctrl-D. What has arrived and is not taken yet counts as the
// program's buffer and the terminal's queue count it together (in_avail).
class TypedInput : public std::streambuf {
public:
    explicit TypedInput(std::vector<std::string> typed) : chunks(std::move(typed)) {}

protected:
    int_type underflow() override
    {
        if (!available()) {
            return traits_type::eof();
        }
        return traits_type::to_int_type(arrived[next]);
    }

    int_type uflow() override
    {
        if (!available()) {
            return traits_type::eof();
        }
        return traits_type::to_int_type(arrived[next++]);
    }

    std::streamsize showmanyc() override
    {
        return static_cast<std::streamsize>(arrived.size() - next);
    }

private:
    // Whether a character is there to read, waiting for the next chunk where none is left.
    bool available()
    {
        if (next < arrived.size()) {
            return true;
        }
        if (chunk == chunks.size()) {
            return false;
        }
        arrived += chunks[chunk];
        chunk++;
        return next < arrived.size();
    }

    std::vector<std::string> chunks;
    std::size_t chunk = 0;
    std::string arrived;
    std::size_t next = 0;
};
