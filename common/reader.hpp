#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// Where a reader's bytes come from: standard input in the programs, or a text that a test or a
// fuzzer gives.
class Source {
public:
    // Reads at most size bytes into buffer. Returns how many, 0 at the end of input, or -1 with
    // errno set if the read failed.
    virtual std::ptrdiff_t read(char* buffer, std::size_t size) = 0;

    // Returns how many bytes wait in a terminal's queue, or 0 if that is unknown.
    virtual long waiting()
    {
        return 0;
    }

    // Tells whether the source is a terminal in canonical mode. Such a terminal hands over typing
    // only at a line end or when Ctrl-D cuts the line short.
    virtual bool canonical()
    {
        return false;
    }

    // Tells whether the screen shows each line that a read brings whole, line end included. A
    // Windows console does so, since it echoes a typed line when the line is read.
    virtual bool echoesLinesWhenRead()
    {
        return false;
    }

    // Tells whether the read that found the end of input showed a line of its own, after all that
    // the program wrote since the read before. lastRead is the last character read before it.
    virtual bool showsEndOnItsOwnLine(int /*lastRead*/)
    {
        return false;
    }

    // Moves a seekable source back over the last count bytes read, which nothing took, so that
    // the next reader of the file starts right after the last character taken.
    virtual void giveBack(std::ptrdiff_t /*count*/) {}

    virtual ~Source() = default;

protected:
    Source() = default;
    Source(const Source&) = default;
    Source(Source&&) = default;
    Source& operator=(const Source&) = default;
    Source& operator=(Source&&) = default;
};

// The one reader of a program's input. It reads up to a block at a time from its source and gives
// the scanner one character at a time, or skips a run of characters. Call readFrom before anything
// else.
class Reader {
public:
    static constexpr int end = -1; // what peek gives at the end of input or after a failed read

    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    Reader(Reader&&) = delete;
    Reader& operator=(Reader&&) = delete;
    ~Reader() = default;

    // Reads from source from now on, starting at its next byte.
    void readFrom(Source& from);

    // Returns the next character without taking it, or end once input has ended or a read has
    // failed. peek and take are inline because every character of the input passes through both.
    int peek()
    {
        if (next != stop) {
            return static_cast<unsigned char>(*next);
        }
        return refill();
    }

    void take()
    {
        next++;
    }

    // Each takes a run of white space, zeros or digits and returns the character after it, as peek
    // does; bulk input spends its time here. A single blank, as between typed numbers, is taken
    // inline, since a call costs more than the blank.
    int skipBlanks()
    {
        int ch = peek();
        if (isSpace(ch)) {
            take();
            ch = peek();
        }
        return isSpace(ch) ? skipBlankRun() : ch;
    }
    int skipZeros();
    int skipDigits();

    // True once input has ended or a read has failed: nothing more comes.
    [[nodiscard]] bool ended() const
    {
        return reachedEnd;
    }

    // The error number of the read that failed, or 0 if none did.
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

    // How many characters wait in the source to be read.
    [[nodiscard]] long waiting() const;

    // The last character taken and the last character read; end before there is one.
    [[nodiscard]] int lastTaken() const;
    [[nodiscard]] int lastRead() const;

    // Reads on without taking anything, until a line end is held or nothing more waits in the
    // source. At a terminal this reads what has arrived of the typed line being read.
    void readLineAhead();

    // How the source's screen shows the typing; see Source.
    [[nodiscard]] bool echoesLinesWhenRead() const
    {
        return source->echoesLinesWhenRead();
    }
    [[nodiscard]] bool showsEndOnItsOwnLine() const
    {
        return source->showsEndOnItsOwnLine(lastRead());
    }

    // True if all that was read has been taken and Ctrl-D cut the typing short there, at a terminal
    // in canonical mode: the last character read is no line end and nothing more waits. A read
    // would then wait for typing that comes later.
    [[nodiscard]] bool atCutTyping() const;

    // Gives back to the source what was read and not taken, and takes nothing more.
    void giveBack();

private:
    template <typename InRun> int skipRun(InRun inRun);
    int skipBlankRun();
    int refill();
    // Starts the block anew, keeping count of what was taken from it.
    void emptyBlock();
    // Records the end of input (got is 0) or a failed read (got is negative).
    void noteEnd(std::ptrdiff_t got);

    Source* source = nullptr;
    const char* next = nullptr;   // the next character in the block
    char* stop = nullptr;         // where the characters read end
    std::int64_t takenBefore = 0; // characters taken from earlier blocks
    int lastOfEarlier = 0;        // the last character taken from earlier blocks; readFrom sets it
    bool reachedEnd = false;      // input has ended or a read failed
    int readError = 0;            // the failed read's error number
    std::array<char, 65536> block{}; // what the last read brought
};
