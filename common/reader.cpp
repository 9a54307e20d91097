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

long Reader::readLineAhead()
{
    char* const blockEnd = block.data() + block.size();
    // The queue is asked once: each byte is looked at once, and a terminal's reads bring one each.
    long queued = waiting();
    bool lineEnded = std::find_if(next, static_cast<const char*>(stop), isLineEnd) != stop;
    while (!lineEnded && !reachedEnd && stop != blockEnd && queued > 0) {
        const char* const from = stop;
        if (!readMore()) {
            return 0;
        }
        lineEnded = std::find_if(from, static_cast<const char*>(stop), isLineEnd) != stop;
        queued -= static_cast<long>(stop - from);
    }
    return queued;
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

// Starts the block anew, keeping count of what was taken from it.
void Reader::emptyBlock()
{
    lastOfEarlier = lastTaken();
    takenBefore = position();
    next = block.data();
    stop = block.data();
}

int Reader::refill()
{
    if (reachedEnd) {
        return end;
    }
    // A typed line stays in the block up to its line end, so that the screen can be given it again.
    if (stop == block.data() + block.size() || isLineEnd(lastRead())) {
        emptyBlock();
    }
    return readMore() ? static_cast<unsigned char>(*next) : end;
}

// Reads on into the block after what it holds; false once input has ended or a read has failed.
// A read that a signal interrupted is no failure: it is made again.
bool Reader::readMore()
{
    const auto room = static_cast<std::size_t>(block.data() + block.size() - stop);
    std::ptrdiff_t got = source->read(stop, room);
    for (; got < 0 && errno == EINTR; got = source->read(stop, room)) {
        if (afterSignal != nullptr) {
            afterSignal();
        }
    }
    if (got <= 0) {
        readError = got < 0 ? errno : 0;
        reachedEnd = true;
        return false;
    }
    stop += got;
    return true;
}
