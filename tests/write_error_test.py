"""Gives a program a standard output that fails, and checks that the first flush that fails ends
it: the line "PROGRAM: write error", status 1, and no more input taken, so that the input file's
offset stands right after the last answer taken.

    write_error_test.py [--windows | --launched] COMMAND...

On Linux standard output is /dev/full, a file that may grow by only a few bytes, one that takes
all but the last byte of the output, so that only the flush at the end fails, and a closed pipe,
with SIGPIPE ignored (a write then fails with EPIPE) and as it comes (the signal ends the
program); and with standard input and standard error at a terminal, /dev/full and a small file,
where the screen shows the typing and the line, and a typed line that the program did not take
stays for the shell. With --windows (the programs run under Wine) only the closed pipe, where a
write fails; with --launched (through valgrind) no small file, since the launcher writes files of
its own.
"""
import fcntl
import os
import pty
import resource
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

TYPED = b"2 4 9 2 5 1 1 7 REST\nsecond line\n"


def run(command, stdout, setup=None):
    """Runs the program with TYPED in a file as its input; gives its errors, its status and where
    it left the file's offset."""
    with tempfile.TemporaryFile() as given:
        given.write(TYPED)
        given.seek(0)
        done = subprocess.run(command, stdin=given, stdout=stdout, stderr=subprocess.PIPE,
                              preexec_fn=setup, timeout=120)
        return done.stderr.replace(b"\r\n", b"\n"), done.returncode, given.tell()


def closed_pipe():
    """A pipe whose reader has gone away."""
    reader, writer = os.pipe()
    os.close(reader)
    return writer


def ignore_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


def small_files(size):
    """Files of at most size bytes, SIGXFSZ ignored, so that a write past that fails."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def at_terminal(command, ahead, stdout, setup=None):
    """Runs the program with standard input and standard error at a terminal, ahead typed before
    it starts; gives the screen, the status and what the program left in the terminal's queue."""
    master, slave = pty.openpty()
    os.write(master, ahead)
    time.sleep(0.1)  # the line discipline takes it in
    try:
        status = subprocess.run(command, stdin=slave, stdout=stdout, stderr=slave,
                                preexec_fn=setup, timeout=60).returncode
    except subprocess.TimeoutExpired:
        status = None
    left = b""
    # A read in canonical mode brings one line at most.
    while waiting := struct.unpack("i", fcntl.ioctl(slave, termios.FIONREAD, b"\0" * 4))[0]:
        left += os.read(slave, waiting)
    os.close(slave)
    screen = b""
    while select.select([master], [], [], 0.1)[0]:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the terminal's other side has closed
            break
        if not chunk:
            break
        screen += chunk
    os.close(master)
    return screen.replace(b"\r\n", b"\n"), status, left


def main():
    command = sys.argv[1:]
    windows = command[:1] == ["--windows"]
    launched = command[:1] == ["--launched"]
    command = command[1:] if windows or launched else command
    program = os.path.basename(command[-1]).split(".")[0]
    error = f"{program}: write error\n".encode()
    failures = []

    def expect(name, got, status, offset):
        if got != (error, status, offset):
            failures.append(f"{name}: expected {(error, status, offset)!r}, got {got!r}")

    pipe = closed_pipe()
    expect("closed pipe", run(command, pipe, None if windows else ignore_sigpipe), 1, 0)
    if not windows:
        stderr, status, offset = run(command, pipe)
        if (stderr, status) != (b"", -signal.SIGPIPE):
            failures.append(f"closed pipe, SIGPIPE: got {(stderr, status, offset)!r}")
        with open("/dev/full", "wb") as full:
            expect("/dev/full", run(command, full), 1, 0)
    if not windows:
        # The first prompt cannot be written: the program takes nothing of what was typed.
        with open("/dev/full", "wb") as full:
            got = at_terminal(command, b"3\necho NEXT\n", full)
        if got != (b"3\necho NEXT\n" + error, 1, b"3\necho NEXT\n"):
            failures.append(f"/dev/full, at a terminal: got {got!r}")
    if not windows and not launched:
        with tempfile.TemporaryFile() as small:
            # The count is taken; the prompt for its first element cannot be written.
            expect("a file that cannot grow", run(command, small, small_files(12)), 1, 1)
        with tempfile.TemporaryFile() as whole:
            _, status, taken = run(command, whole)
            size = whole.seek(0, os.SEEK_END)
        if status != 0:
            failures.append(f"a file that can grow: status {status}")
        with tempfile.TemporaryFile() as small:
            # Only the last byte of the maximum does not fit: the flush at the end fails.
            expect("a file one byte too small", run(command, small, small_files(size - 1)), 1,
                   taken)
        with tempfile.TemporaryFile() as small:
            # Ctrl-D cuts the typing short after a whole dialog; the file takes its prompts and
            # its echo line, not the maximum. The line starts a screen line of its own, once.
            got = at_terminal(command, b"1 5\x04\x04", small, small_files(30))
        if got != (b"1 5\n" + error, 1, b""):
            failures.append(f"a file that cannot grow, at a terminal: got {got!r}")
    os.close(pipe)
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    print(f"{program}: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
