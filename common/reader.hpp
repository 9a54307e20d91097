#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// White space as formatted extraction in the classic locale knows it: blank, \t \n \v \f \r.
inline bool isSpace(int ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

inline bool isDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

// A typed line ends with LF, or with CR if it was typed ahead while the terminal was in raw mode.
inline bool isLineEnd(int ch)
{
    return ch == '\n' || ch == '\r';
}

// What a read of a Windows console or file brought that counts as input: the bytes before a
// Ctrl-Z, which ends the input there, as a read of no bytes does.
struct Brought {
    std::ptrdiff_t count; // how many bytes come before the first Ctrl-Z
    bool ends;            // whether the input ends after them
};
Brought beforeCtrlZ(const char* bytes, std::ptrdiff_t size);

// Where a reader's bytes come from: standard input in the programs, or a text that a test or a
// fuzzer gives.
class Source {
public:
    // Reads at most size bytes into buffer. Returns how many, 0 at the end of input, or -1 with
    // errno set if the read failed.
    virtual std::ptrdiff_t read(char* buffer, std::size_t size) = 0;

    // How many bytes wait in a terminal's queue, or 0 if that is unknown.
    virtual long waiting()
    {
        return 0;
    }

    // True for a terminal in canonical mode, which hands over typing only at a line end or when
    // Ctrl-D cuts the line short.
    virtual bool canonical()
    {
        return false;
    }

    // True unless the source is a terminal that does not echo typing (stty -echo).
    virtual bool echoes()
    {
        return true;
    }

    // Moves a seekable source back over the last count bytes read, which nothing took.
    virtual void giveBack(std::ptrdiff_t /*count*/) {}

    virtual ~Source() = default;
};

// The one reader of a program's input. It reads up to a block at a time from its source and gives
// the scanner one character at a time. Call readFrom before anything else.
class Reader {
public:
    static constexpr int end = -1; // what peek gives at the end of input or after a failed read

    // If set, called before a read that a signal interrupted is made again.
    void (*afterSignal)() = nullptr;

    // Reads from source from now on, starting at its next byte.
    void readFrom(Source& from);

    // The next character, not taken, or end once input has ended or a read has failed. Inline,
    // since every character of the input passes through it.
    int peek()
    {
        return next != stop ? static_cast<unsigned char>(*next) : refill();
    }

    void take()
    {
        next++;
    }

    // True once input has ended or a read has failed: nothing more comes.
    [[nodiscard]] bool ended() const
    {
        return reachedEnd;
    }

    // The failed read's error number, or 0 if none failed.
    [[nodiscard]] int error() const
    {
        return readError;
    }

    // How many characters have been taken since the first read.
    [[nodiscard]] std::int64_t position() const
    {
        return takenBefore + (next - block.data());
    }

    // How many characters were read and not taken.
    [[nodiscard]] std::int64_t held() const
    {
        return stop - next;
    }

    // What was read from the input's position from on, as far as the block holds it: a typed line
    // stays there up to its line end.
    [[nodiscard]] std::string_view readSince(std::int64_t from) const;

    // How many characters wait in the source to be read, also after the end of input: at a terminal
    // they are typing that the screen shows.
    [[nodiscard]] long waiting() const
    {
        return source->waiting();
    }

    // The last character taken and the last character read; end before there is one.
    [[nodiscard]] int lastTaken() const;
    [[nodiscard]] int lastRead() const;

    // Reads on without taking anything, until a line end is held or nothing more waits, and returns
    // how much still waits. At a terminal this reads what has arrived of the typed line being read.
    long readLineAhead();

    // True if what was read and not taken ends in a word that could still grow into a number, a
    // sign or digits, on a line of numbers.
    [[nodiscard]] bool endsInOpenWord() const;

    // Reads on without taking anything, waiting for at least one byte. Returns false once the input
    // has ended or a read has failed, or if the block is full.
    bool readMore();

    // True if Ctrl-D cut the typing short at a terminal in canonical mode: all that was read is
    // taken, the last character read is no line end and nothing more waits, so a read would wait
    // for typing that comes later.
    [[nodiscard]] bool atCutTyping() const;

    [[nodiscard]] bool echoes() const
    {
        return source->echoes();
    }

    // Gives back to the source what was read and not taken, and takes nothing more.
    void giveBack();

private:
    int refill();

    Source* source = nullptr;
    char* next = nullptr;         // the next character in the block
    char* stop = nullptr;         // where the characters read end
    std::int64_t takenBefore = 0; // characters taken from earlier blocks
    int lastOfEarlier = end;      // the last character taken from earlier blocks
    bool reachedEnd = false;
    int readError = 0;
    std::array<char, 65536> block{}; // what the last read brought
};
