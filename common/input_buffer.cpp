#include "input_buffer.hpp"

#include "console.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <ios>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

// Text mode is kept at a console, where the C runtime reads a typed line and turns Ctrl-Z into the
// end of input. A file is read as it is, so that its offset counts what was taken: a CR is white
// space to the dialog, and Ctrl-Z is looked for here.
constexpr char ctrlZ = '\x1a';

void readAsIs(bool typed)
{
    if (!typed) {
        (void)_setmode(0, _O_BINARY);
    }
}

std::ptrdiff_t readInput(char* into, std::size_t size)
{
    return _read(0, into, static_cast<unsigned>(size));
}

void seekBack(std::ptrdiff_t count)
{
    (void)_lseeki64(0, -count, SEEK_CUR);
}

#else

void readAsIs(bool /*typed*/) {}

std::ptrdiff_t readInput(char* into, std::size_t size)
{
    return read(STDIN_FILENO, into, size);
}

void seekBack(std::ptrdiff_t count)
{
    (void)lseek(STDIN_FILENO, -count, SEEK_CUR);
}

#endif

} // namespace

void InputBuffer::readFrom(bool atTerminal)
{
    typed = atTerminal;
    readAsIs(atTerminal);
}

InputBuffer::int_type InputBuffer::underflow()
{
    if (ended) {
        return traits_type::eof();
    }
    const std::ptrdiff_t got = readInput(block.data(), block.size());
    const int error = errno;
    if (got <= 0 && typed) {
        // A console read that a Ctrl-C cut short gives nothing too, and is no end of input.
        waitIfInterrupted();
    }
    if (got < 0) {
        throw std::ios_base::failure("read error", std::error_code(error, std::generic_category()));
    }
    char* end = block.data() + got;
#ifdef _WIN32
    if (!typed) {
        char* stop = std::find(block.data(), end, ctrlZ);
        ended = stop != end;
        end = stop;
    }
#endif
    setg(block.data(), block.data(), end);
    readEnd = block.data() + got;
    return gptr() != egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

void InputBuffer::giveBack()
{
    const std::ptrdiff_t unread = readEnd - gptr();
    if (!typed && unread > 0) {
        seekBack(unread);
    }
    setg(block.data(), block.data(), block.data());
    readEnd = block.data();
}
