"""Talks to a program through a pseudo-terminal, as a person at a terminal would: types each answer
only once the prompt that asks for it shows, and checks both what the screen shows and what the
program wrote to standard output.

    terminal_test.py COMMAND...

Each scenario runs twice. Once with all three standard streams on the terminal, where the screen
must be exactly the expected one: the echoed typing, the prompts, and each error line on a screen
line of its own. Once with standard output and standard error on pipes, which must hold exactly
the dialog's texts and the error lines, with the expected exit status.
"""
import os
import pty
import select
import subprocess
import sys
import time

# How long a prompt may take to show; generous, for slow launchers such as valgrind.
WAIT_SECONDS = 20.0

EOF_KEY = "\x04"  # Ctrl-D

# name, program, steps (what shows last before typing, then what is typed), the screen, standard
# output, standard error, exit status.
SCENARIOS = [
    ("a valid dialog writes what a piped one does", "stackmax",
     [("nr elem = ", "4\n"), ("v[1] = ", "12\n"), ("v[2] = ", "-7\n"), ("v[3] = ", "30\n"),
      ("v[4] = ", "5\n")],
     "nr elem = 4\nv[1] = 12\nv[2] = -7\nv[3] = 30\nv[4] = 5\nvector is 12 -7 30 5 \nMax is 30",
     "nr elem = v[1] = v[2] = v[3] = v[4] = vector is 12 -7 30 5 \nMax is 30", "", 0),
    ("bad count asked again", "stackmax",
     [("nr elem = ", "x\n"), ("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", "5\n")],
     'nr elem = x\nstackmax: nr elem: not an integer: "x"\nnr elem = 2\nv[1] = 4\nv[2] = 5\n'
     "vector is 4 5 \nMax is 5",
     "nr elem = nr elem = v[1] = v[2] = vector is 4 5 \nMax is 5",
     'stackmax: nr elem: not an integer: "x"\n', 0),
    ("bad element in a line of several", "stackmax",
     [("nr elem = ", "3\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = ", "5\n"), ("v[3] = ", "6\n")],
     'nr elem = 3\nv[1] = 4 x 6\nv[2] = \nstackmax: v[2]: not an integer: "x"\nv[2] = 5\n'
     "v[3] = 6\nvector is 4 5 6 \nMax is 6",
     "nr elem = v[1] = v[2] = v[2] = v[3] = vector is 4 5 6 \nMax is 6",
     '\nstackmax: v[2]: not an integer: "x"\n', 0),
    ("token glued to a number refused whole", "stackmax",
     [("nr elem = ", "12abc\n"), ("nr elem = ", "1\n"), ("v[1] = ", "3.5\n"), ("v[1] = ", "-7\n")],
     'nr elem = 12abc\nstackmax: nr elem: not an integer: "12abc"\nnr elem = 1\nv[1] = 3.5\n'
     'stackmax: v[1]: not an integer: "3.5"\nv[1] = -7\nvector is -7 \nMax is -7',
     "nr elem = nr elem = v[1] = v[1] = vector is -7 \nMax is -7",
     'stackmax: nr elem: not an integer: "12abc"\nstackmax: v[1]: not an integer: "3.5"\n', 0),
    ("Ctrl-D at a prompt ends at once", "stackmax",
     [("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", EOF_KEY)],
     "nr elem = 2\nv[1] = 4\nv[2] = \nstackmax: v[2]: unexpected end of input\n",
     "nr elem = v[1] = v[2] = ",
     "\nstackmax: v[2]: unexpected end of input\n", 1),
    ("count out of capacity asked again, then the three runs", "heapmax",
     [("nr elem = ", "11\n"), ("nr elem = ", "3\n"), ("v[1] = ", "4\n"), ("v[2] = ", "9\n"),
      ("v[3] = ", "2\n"), ("nr elem = ", "2 5 1\n"), ("nr elem = ", "1\n"), ("v[1] = ", "7\n")],
     "nr elem = 11\nheapmax: nr elem must be from 1 to 10, got 11\nnr elem = 3\nv[1] = 4\n"
     "v[2] = 9\nv[3] = 2\nvector is 4 9 2 \nMax is 9nr elem = 2 5 1\nv[1] = v[2] = vector is 5 1 \n"
     "Max is 5nr elem = 1\nv[1] = 7\nvector is 7 \nMax is 7",
     "nr elem = nr elem = v[1] = v[2] = v[3] = vector is 4 9 2 \nMax is 9nr elem = v[1] = v[2] = "
     "vector is 5 1 \nMax is 5nr elem = v[1] = vector is 7 \nMax is 7",
     "heapmax: nr elem must be from 1 to 10, got 11\n", 0),
]


class Reader:
    """Collects what arrives on a file descriptor."""

    def __init__(self, fd):
        self.fd = fd
        self.data = b""
        self.ended = False

    def pump(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return
        try:
            chunk = os.read(self.fd, 4096)
        except OSError:  # the terminal's other side has closed
            chunk = b""
        if chunk:
            self.data += chunk
        else:
            self.ended = True

    def wait_until(self, done):
        deadline = time.monotonic() + WAIT_SECONDS
        while not done(self.data) and not self.ended and time.monotonic() < deadline:
            self.pump(0.05)
        return done(self.data)


def due(expected, steps, echoed):
    """What must have shown before each step's answer is typed: the expected text up to the end of
    that step's prompt, found after the previous one (followed by its echo, where typing shows)."""
    at = 0
    for shows, typed in steps:
        seen = shows + (typed.replace(EOF_KEY, "") if echoed else "")
        at = expected.index(seen, at) + len(shows)
        yield expected[:at].encode()


def run(command, steps, expected, on_terminal):
    """Runs one scenario; gives (screen, standard output, standard error, status, failure)."""
    master, slave = pty.openpty()
    if on_terminal:
        streams = {"stdout": slave, "stderr": slave}
    else:
        streams = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
    proc = subprocess.Popen(command, stdin=slave, **streams)
    os.close(slave)
    screen = Reader(master)
    shown = screen if on_terminal else Reader(proc.stdout.fileno())
    failure = None
    for (_, typed), prefix in zip(steps, due(expected, steps, on_terminal)):
        if not shown.wait_until(lambda data: data.replace(b"\r\n", b"\n").startswith(prefix)):
            failure = f"waited for {prefix!r}, got {shown.data!r}"
            break
        os.write(master, typed.encode())
    try:
        status = proc.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        status = proc.wait()
        failure = failure or "the program did not end"
    if on_terminal:
        while not screen.ended:
            screen.pump(0.2)
    stdout = stderr = b""
    if not on_terminal:
        stdout = shown.data + proc.stdout.read()
        stderr = proc.stderr.read()
    os.close(master)
    text = screen.data.replace(b"\r\n", b"\n").decode(errors="replace")
    return text, stdout.decode(errors="replace"), stderr.decode(errors="replace"), status, failure


def main():
    command = sys.argv[1:]
    program = os.path.basename(command[-1]).split(".")[0]
    failures = []
    ran = 0
    for name, prog, steps, screen, stdout, stderr, status in SCENARIOS:
        if prog != program:
            continue
        ran += 1
        got_screen, _, _, got_status, failure = run(command, steps, screen, on_terminal=True)
        if failure or got_screen != screen or got_status != status:
            failures.append(f"{name}, on the terminal: {failure or ''}\n  expected screen {screen!r}"
                            f"\n  got            {got_screen!r}\n  status {got_status}")
        _, got_out, got_err, got_status, failure = run(command, steps, stdout, on_terminal=False)
        if failure or (got_out, got_err, got_status) != (stdout, stderr, status):
            failures.append(f"{name}, through pipes: {failure or ''}\n  expected {stdout!r}, "
                            f"{stderr!r}, {status}\n  got      {got_out!r}, {got_err!r}, {got_status}")
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    if ran == 0:
        print(f"{program}: no scenario", file=sys.stderr)
        return 1
    print(f"{program}: {ran} scenarios, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
