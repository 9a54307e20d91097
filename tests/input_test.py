"""Gives a program standard inputs that show how it reads: a file that two programs read in turn,
what the last answer, refused or long, leaves of a file for its next reader, long runs of blanks
and of leading zeros that span many of its reads, also up to the input's end, a device without
end, on Windows Ctrl-Z in a file and in a pipe, and on Linux a file that accepts only some read
sizes.

    input_test.py COMMAND...

COMMAND runs the program, through a launcher (Wine, valgrind) where one is given. Standard output
may end its lines with CR LF (Windows).
"""
import os
import select
import subprocess
import sys
import tempfile
import time

# What each program's dialogs take from "first", and what the next reader of the file then finds.
IN_TURN = {
    "heapmax": (b"1 5 1 6 1 7\n1 8 2 9 3 1 4\n", b"Max is 7", b"Max is 4", 11),
    "stackmax": (b"2 4 9\n1 7\n", b"Max is 9", b"Max is 7", 5),
}
RUNS = {"heapmax": 3, "stackmax": 1}
LONG = 300_000  # far more than any one read brings


def run(command, given):
    """Runs the program over the open file given; gives its output, errors, status and where it
    left the file's offset."""
    done = subprocess.run(command, stdin=given, capture_output=True, timeout=120)
    out = done.stdout.replace(b"\r\n", b"\n")
    err = done.stderr.replace(b"\r\n", b"\n")
    return out, err, done.returncode, os.lseek(given.fileno(), 0, os.SEEK_CUR)


def in_turn(command, program):
    """Two programs read one file in turn, as `{ stackmax; stackmax; } < file` runs them: the
    second starts right after the last number that the first took."""
    typed, first_max, second_max, taken = IN_TURN[program]
    failures = []
    with tempfile.TemporaryFile() as given:
        given.write(typed)
        given.seek(0)
        out, err, status, offset = run(command, given)
        if not out.endswith(first_max) or err or status != 0 or offset != taken:
            failures.append(f"first reader: {out!r}, {err!r}, status {status}, offset {offset}, "
                            f"not {taken}")
        out, err, status, offset = run(command, given)
        # The last number's line end is looked at, not taken.
        if not out.endswith(second_max) or err or status != 0 or offset != len(typed) - 1:
            failures.append(f"second reader: {out!r}, {err!r}, status {status}, offset {offset}")
    return failures


# From a file: the typed input, then for each program what its last answer leaves: the file's
# offset, the error line after the program's name (None for none) and the status. A token is taken
# up to its end, but a long one only as far as its error line shows and one byte more; a number is
# taken with all its digits, and a number glued to text alone.
LONG_TOKEN = b"abcdefghijklmnopqrstuvwxyz"
OUT_OF_RANGE = "v[1]: out of range (-2147483648 to 2147483647)"
LEFT_FOR_THE_NEXT_READER = [
    (b"1 x 5\n", {"stackmax": (3, 'v[1]: not an integer: "x"', 1),
                  "heapmax": (3, 'v[1]: not an integer: "x"', 1)}),
    (b"1 " + LONG_TOKEN + b" 5\n",
     {"stackmax": (23, 'v[1]: not an integer: "abcdefghijklmnopqrst..."', 1),
      "heapmax": (23, 'v[1]: not an integer: "abcdefghijklmnopqrst..."', 1)}),
    (b"1 12abc 5\n", {"stackmax": (4, None, 0),
                      "heapmax": (7, 'nr elem: not an integer: "abc"', 1)}),
    (b"1 " + b"9" * 30 + b" 5\n",
     {"stackmax": (32, OUT_OF_RANGE, 1), "heapmax": (32, OUT_OF_RANGE, 1)}),
    (b"-000123456789012345678901 5\n",
     {"stackmax": (25, "nr elem must be from 1 to 100, got -12345678901234567890...", 1),
      "heapmax": (25, "nr elem must be from 1 to 10, got -12345678901234567890...", 1)}),
]


def left_for_the_next_reader(command, program):
    """The last answer taken from a file, refused or not, leaves the rest of it to the next reader,
    as formatted extraction would."""
    failures = []
    for typed, by_program in LEFT_FOR_THE_NEXT_READER:
        taken, line, expected_status = by_program[program]
        err_expected = f"{program}: {line}\n".encode() if line else b""
        with tempfile.TemporaryFile() as given:
            given.write(typed)
            given.seek(0)
            _, err, status, offset = run(command, given)
        if (err, status, offset) != (err_expected, expected_status, taken):
            failures.append(f"{typed[:30]!r}: {err!r}, status {status}, offset {offset}; expected "
                            f"{err_expected!r}, status {expected_status}, offset {taken}")
    return failures


def long_runs(command, program):
    """Runs of blanks and leading zeros longer than many reads, each number whole after them."""
    runs = RUNS[program]
    cases = [
        (b" " * LONG + (b"1" + b"\n" * LONG + b" 5 ") * runs, b"vector is 5 \nMax is 5"),
        ((b"1 -" + b"0" * LONG + b"42 ") * runs, b"vector is -42 \nMax is -42"),
    ]
    failures = []
    for typed, dialog_end in cases:
        with tempfile.TemporaryFile() as given:
            given.write(typed)
            given.seek(0)
            out, err, status, _ = run(command, given)
        if out.count(dialog_end) != runs or err or status != 0:
            failures.append(f"{typed[:12]!r}...: {out[-60:]!r}, {err!r}, status {status}")
    return failures


def runs_to_the_end(command, program):
    """Runs of blanks, zeros and digits that go on to the end of the input, over many reads: the
    last read brings fewer bytes than the one before, and the run ends where it ends."""
    asked = b"nr elem = v[1] = "
    zero = asked + b"vector is 0 \nMax is 0"
    after_zero = (zero, b"") if program == "stackmax" else \
        (zero + b"nr elem = ", b"heapmax: nr elem: unexpected end of input\n")
    cases = [
        (b"1" + b" " * LONG, asked, f"{program}: v[1]: unexpected end of input\n".encode()),
        (b"1 -" + b"0" * LONG, *after_zero),
        (b"1 1" + b"0" * LONG, asked,
         f"{program}: v[1]: out of range (-2147483648 to 2147483647)\n".encode()),
    ]
    failures = []
    for typed, expected_out, expected_err in cases:
        with tempfile.TemporaryFile() as given:
            given.write(typed)
            given.seek(0)
            out, err, status, _ = run(command, given)
        if (out, err, status) != (expected_out, expected_err, 1 if expected_err else 0):
            failures.append(f"{typed[:12]!r}... to the end: {out[-60:]!r}, {err!r}, "
                            f"status {status}")
    return failures


def endless_zeros(command, program):
    """A device that gives NUL bytes without end is no console: its first token is refused."""
    if not os.path.exists("/dev/zero"):
        return []
    with open("/dev/zero", "rb") as given:
        out, err, status, _ = run(command, given)
    line = f'{program}: nr elem: not an integer: "' + "\\x00" * 20 + '..."\n'
    if (out, err, status) != (b"nr elem = ", line.encode(), 1):
        return [f"/dev/zero: {out!r}, {err!r}, status {status}"]
    return []


def ctrl_z(command, program):
    """On Windows, Ctrl-Z ends the input from a file as text mode does: what follows is not read,
    and the next reader of the file starts at it."""
    if not command[-1].endswith(".exe"):
        return []
    typed = b"2 5\x1a7\n" if program == "stackmax" else b"1 5 1 6\x1a1 7\n"
    with tempfile.TemporaryFile() as given:
        given.write(typed)
        given.seek(0)
        out, err, status, offset = run(command, given)
    line = f"{program}: v[2]: unexpected end of input\n" if program == "stackmax" else \
        f"{program}: nr elem: unexpected end of input\n"
    if status != 1 or err != line.encode() or offset != typed.index(b"\x1a"):
        return [f"Ctrl-Z: {out!r}, {err!r}, status {status}, offset {offset}"]
    return ctrl_z_in_a_pipe(command, program)


def ctrl_z_in_a_pipe(command, program):
    """From a pipe too nothing is read after Ctrl-Z, also if more comes once the program waits
    for its next answer."""
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    os.write(proc.stdin.fileno(), b"1 \x1a")
    out = b""
    deadline = time.monotonic() + 120
    while b"v[1] = " not in out and time.monotonic() < deadline:
        if select.select([proc.stdout], [], [], 1)[0]:
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                break
            out += chunk
    try:
        os.write(proc.stdin.fileno(), b"5\n")
    except BrokenPipeError:  # the program has ended already
        pass
    proc.stdin.close()
    try:
        status = proc.wait(120)
    except subprocess.TimeoutExpired:
        proc.kill()
        status = proc.wait()
    out += proc.stdout.read()
    err = proc.stderr.read().replace(b"\r\n", b"\n")
    line = f"{program}: v[1]: unexpected end of input\n".encode()
    if status != 1 or err != line:
        return [f"Ctrl-Z in a pipe: {out!r}, {err!r}, status {status}"]
    return []


def read_size(command, program):
    """A process's page map accepts only reads of whole 8-byte entries: it is read, not refused,
    and what it holds is no number."""
    pagemap = "/proc/self/pagemap"
    if not os.path.exists(pagemap) or command[-1].endswith(".exe"):
        return []
    with open(pagemap, "rb") as given:
        out, err, status, _ = run(command, given)
    line = f'{program}: nr elem: not an integer: "' + "\\x00" * 20 + '..."\n'
    if (out, err, status) != (b"nr elem = ", line.encode(), 1):
        return [f"page map: {out!r}, {err!r}, status {status}"]
    return []


def main():
    command = sys.argv[1:]
    program = os.path.basename(command[-1]).split(".")[0]
    checks = (in_turn, left_for_the_next_reader, long_runs, runs_to_the_end, endless_zeros, ctrl_z,
              read_size)
    failures = [failure for check in checks for failure in check(command, program)]
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    print(f"{program}: {len(checks)} kinds of input, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
