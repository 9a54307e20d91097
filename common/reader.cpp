#include "reader.hpp"

#include <algorithm>
#include <cerrno>

Brought beforeCtrlZ(const char* bytes, std::ptrdiff_t size)
{
    const char* const stop = std::find(bytes, bytes + size, '\x1a');
    return {stop - bytes, stop != bytes + size || size == 0};
}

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

long Reader::readLineAhead()
{
    // The queue is asked once, and each byte is looked at once: a terminal's reads bring one each.
    long queued = waiting();
    const char* from = next;
    while (!reachedEnd && queued > 0 &&
           std::find_if(from, static_cast<const char*>(stop), isLineEnd) == stop) {
        from = stop;
        if (!readMore()) {
            break;
        }
        queued -= static_cast<long>(stop - from);
    }
    return queued;
}

bool Reader::endsInOpenWord() const
{
    if (reachedEnd || next == stop || isSpace(stop[-1])) {
        return false;
    }
    const char* line = stop;
    while (line != next && !isLineEnd(line[-1])) {
        line--;
    }
    // Not a word that the scanner has begun to take.
    const int before = line != next ? static_cast<unsigned char>(line[-1]) : lastTaken();
    if (!isSpace(*line) && before != end && !isSpace(before)) {
        return false;
    }
    // Every word on that line must be a number, the last one perhaps a sign so far: a bad word
    // is refused at once, and the rest of its line goes with it.
    for (const char* at = line; at != stop; at++) {
        const bool wordStart = at == line || isSpace(at[-1]);
        // A word that a blank ends must end in a digit: a lone sign is no number.
        if (isSpace(*at) && !wordStart && !isDigit(at[-1])) {
            return false;
        }
        if (!isSpace(*at) && !isDigit(*at) && !(wordStart && (*at == '-' || *at == '+'))) {
            return false;
        }
    }
    return true;
}

bool Reader::atCutTyping() const
{
    const int last = lastRead();
    return next == stop && last != end && !isLineEnd(last) && source->waiting() == 0 &&
           source->canonical();
}

std::string_view Reader::readSince(std::int64_t from) const
{
    const std::int64_t read = stop - block.data();
    const std::int64_t start = std::clamp<std::int64_t>(from - takenBefore, 0, read);
    return {block.data() + start, static_cast<std::size_t>(read - start)};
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
    stop = next;
    reachedEnd = true;
}

int Reader::refill()
{
    if (reachedEnd) {
        return end;
    }
    // All of the block has been taken. A typed line stays in it up to its line end, so that the
    // screen can be given it again; then the block starts anew, counting what was taken from it.
    if (stop == block.data() + block.size() || isLineEnd(lastRead())) {
        lastOfEarlier = lastTaken();
        takenBefore = position();
        next = block.data();
        stop = block.data();
    }
    return readMore() ? static_cast<unsigned char>(*next) : end;
}

bool Reader::readMore()
{
    const auto room = static_cast<std::size_t>(block.data() + block.size() - stop);
    if (room == 0) {
        return false;
    }
    std::ptrdiff_t got = source->read(stop, room);
    // A read that a signal interrupted is no failure: it is made again.
    for (; got < 0 && errno == EINTR; got = source->read(stop, room)) {
        if (afterSignal != nullptr) {
            afterSignal();
        }
    }
    // The end of input (got is 0) or a failed read (got is negative).
    if (got <= 0) {
        readError = got < 0 ? errno : 0;
        reachedEnd = true;
        return false;
    }
    stop += got;
    return true;
}
