"""Gives a program a standard output that fails, and checks that the first flush that fails ends
it: the line "PROGRAM: write error", status 1, and no more input taken, so that the input file's
offset stands right after the last answer taken.

    write_error_test.py [--windows | --launched] COMMAND...

On Linux standard output is /dev/full, a file that may grow by only a few bytes, and a closed
pipe, with SIGPIPE ignored (a write then fails with EPIPE) and as it comes (the signal ends the
program). With --windows (the programs run under Wine) only the closed pipe, where a write fails;
with --launched (through valgrind) no small file, since the launcher writes files of its own.
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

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


def small_files():
    """Files of at most 12 bytes: the count's prompt fits, the next one does not."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (12, 12))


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
    if not windows and not launched:
        with tempfile.TemporaryFile() as small:
            # The count is taken; the prompt for its first element cannot be written.
            expect("a file that cannot grow", run(command, small, small_files), 1, 1)
    os.close(pipe)
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    print(f"{program}: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
