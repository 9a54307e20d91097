#include "console.hpp"
#include "reader.hpp"

#include <csignal>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Set by the handler of SIGCONT; part of the program's global state.
volatile std::sig_atomic_t continued = 0;

void noteContinued(int /*signal*/)
{
    continued = 1;
}

// True if both streams are one terminal.
bool sameTerminal(int stream, int other)
{
    struct stat first{};
    struct stat second{};
    return isatty(stream) != 0 && isatty(other) != 0 && fstat(stream, &first) == 0 &&
           fstat(other, &second) == 0 && first.st_rdev == second.st_rdev;
}

class StandardInput final : public Source {
public:
    // Without SA_RESTART, fg makes a read that waits for typing return, so that the question can
    // be asked again.
    explicit StandardInput(bool atTerminal) : typed(atTerminal)
    {
        struct sigaction action{};
        action.sa_handler = noteContinued;
        (void)sigemptyset(&action.sa_mask);
        if (typed) {
            (void)sigaction(SIGCONT, &action, nullptr);
        }
    }

    // A terminal is read one byte at a time, so that the program takes no typed line beyond those
    // it reads. In raw mode or after stty -icanon, one read could bring several lines typed ahead.
    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        std::ptrdiff_t got = ::read(STDIN_FILENO, buffer, typed ? 1 : size);
        // After stty -icanon min 0 a read that times out brings nothing, which is no end of input:
        // the program waits for typing, and ends at a hang-up.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        while (got == 0 && typed && !canonical()) {
            if (poll(&input, 1, -1) < 0) {
                return -1;
            }
            if (input.revents != POLLIN) {
                return 0;
            }
            got = ::read(STDIN_FILENO, buffer, 1);
        }
        return got;
    }

    long waiting() override
    {
        int queued = 0;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system call's own interface
        return typed && ioctl(STDIN_FILENO, FIONREAD, &queued) == 0 ? queued : 0;
    }

    // Each asked each time, since another program at the same terminal may change its mode.
    bool canonical() override
    {
        return typed && (localModes() & ICANON) != 0;
    }

    bool echoes() override
    {
        return !typed || (localModes() & ECHO) != 0;
    }

    void giveBack(std::ptrdiff_t count) override
    {
        if (!typed && count > 0) {
            (void)lseek(STDIN_FILENO, -count, SEEK_CUR);
        }
    }

private:
    static tcflag_t localModes()
    {
        termios mode{};
        return tcgetattr(STDIN_FILENO, &mode) == 0 ? mode.c_lflag : 0;
    }

    bool typed;
};

} // namespace

Streams findStreams()
{
    Streams streams;
    streams.atTerminal = isatty(STDIN_FILENO) != 0;
    streams.showsPrompts = sameTerminal(STDIN_FILENO, STDOUT_FILENO);
    streams.showsErrors = sameTerminal(STDIN_FILENO, STDERR_FILENO);
    streams.outputsShareScreen = sameTerminal(STDOUT_FILENO, STDERR_FILENO);
    return streams;
}

Source& standardInput(bool atTerminal)
{
    static StandardInput input(atTerminal);
    return input;
}

bool errorCursorAtLineStart()
{
    return false;
}

void holdOwnWindow(bool /*atLineStart*/) {}

bool takeContinued()
{
    const bool was = continued != 0;
    continued = 0;
    return was;
}
