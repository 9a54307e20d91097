#include "reader.hpp"

#include <algorithm>
#include <cerrno>

void Reader::readFrom(Source& from)
{
    source = &from;
    next = block.data();
    stop = block.data();
    takenBefore = 0;
    lastOfEarlier = end;
    reachedEnd = false;
    readError = 0;
}

// One plain loop over the block per kind of run, so that the compiler makes each a tight loop. This
// is performance-critical; bench/run measures it against C's scanf.
template <typename InRun> int Reader::skipRun(InRun inRun)
{
    int ch = peek();
    while (ch != end && inRun(ch)) {
        // A local pointer, since the bytes read could alias the member, which would then be stored
        // and loaded again at every step.
        const char* at = next;
        while (at != stop && inRun(*at)) {
            at++;
        }
        next = at;
        ch = peek();
    }
    return ch;
}

int Reader::skipBlankRun()
{
    return skipRun([](int ch) { return isSpace(ch); });
}

int Reader::skipZeros()
{
    return skipRun([](int ch) { return ch == '0'; });
}

int Reader::skipDigits()
{
    return skipRun([](int ch) { return isDigit(ch); });
}

void Reader::readLineAhead()
{
    char* const blockEnd = block.data() + block.size();
    // Each byte is looked at once: a terminal's reads bring one byte each.
    bool lineEnded = std::find_if(next, static_cast<const char*>(stop), isLineEnd) != stop;
    while (!lineEnded && !reachedEnd && stop != blockEnd && source->waiting() > 0) {
        const std::ptrdiff_t got = source->read(stop, static_cast<std::size_t>(blockEnd - stop));
        if (got <= 0) {
            noteEnd(got);
            return;
        }
        lineEnded = std::find_if(stop, stop + got, isLineEnd) != stop + got;
        stop += got;
    }
}

bool Reader::atCutTyping() const
{
    const int last = lastRead();
    return next == stop && last != end && !isLineEnd(last) && source->waiting() == 0 &&
           source->canonical();
}

long Reader::waiting() const
{
    return reachedEnd ? 0 : source->waiting();
}

int Reader::lastTaken() const
{
    return next != block.data() ? static_cast<unsigned char>(next[-1]) : lastOfEarlier;
}

int Reader::lastRead() const
{
    return stop != block.data() ? static_cast<unsigned char>(stop[-1]) : lastOfEarlier;
}

void Reader::giveBack()
{
    source->giveBack(held());
    emptyBlock();
    reachedEnd = true;
}

void Reader::emptyBlock()
{
    lastOfEarlier = lastTaken();
    takenBefore = position();
    next = block.data();
    stop = block.data();
}

void Reader::noteEnd(std::ptrdiff_t got)
{
    readError = got < 0 ? errno : 0;
    reachedEnd = true;
}

int Reader::refill()
{
    if (reachedEnd) {
        return end;
    }
    emptyBlock();
    const std::ptrdiff_t got = source->read(block.data(), block.size());
    if (got <= 0) {
        noteEnd(got);
        return end;
    }
    stop = block.data() + got;
    return static_cast<unsigned char>(*next);
}
