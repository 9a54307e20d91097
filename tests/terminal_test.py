"""Talks to a program through a pseudo-terminal, as a person at a terminal would, and checks the
screen that the person sees and what went elsewhere.

    terminal_test.py COMMAND...

Standard input is always the terminal. A scenario puts standard output and standard error on the
terminal or on pipes (as `> out.txt` or `2> err.txt` would put them elsewhere), types each answer
only once the prompt that asks for it has appeared, or types ahead before the program starts
(as pasted lines, or as a shell in raw mode leaves them), and then compares the whole screen (the
echoed typing, the prompts and the error lines that reach it), the bytes that went to each pipe,
and the exit status.
"""
import os
import pty
import select
import subprocess
import sys
import termios
import time
import tty

# How long a prompt may take to appear; generous, for slow launchers such as valgrind.
WAIT_SECONDS = 20.0

EOF_KEY = "\x04"  # Ctrl-D

SCREEN = "screen"  # a stream on the terminal
PIPE = "pipe"  # a stream sent elsewhere


class Scenario:
    """program: the program's name. streams: where standard output and standard error go.
    ahead: typed before the program starts; raw_ahead types it while the terminal is in raw mode,
    as type-ahead arrives while a shell still holds the terminal. steps: what must have appeared on
    standard output since the last step, then what is typed. screen, stdout, stderr: what the
    screen shows and what each pipe holds at the end (None for a stream on the screen)."""

    def __init__(self, name, program, steps, screen, status, stdout=None, stderr=None,
                 streams=(SCREEN, SCREEN), ahead="", raw_ahead=False):
        self.name, self.program, self.steps, self.screen = name, program, steps, screen
        self.status, self.stdout, self.stderr = status, stdout, stderr
        self.streams, self.ahead, self.raw_ahead = streams, ahead, raw_ahead


ON_PIPES = (PIPE, PIPE)
STDOUT_AWAY = (PIPE, SCREEN)  # heapmax > out.txt
STDERR_AWAY = (SCREEN, PIPE)  # heapmax 2> err.txt

SCENARIOS = [
    Scenario("a valid dialog writes what a piped one does", "stackmax",
             [("nr elem = ", "4\n"), ("v[1] = ", "12\n"), ("v[2] = ", "-7\n"),
              ("v[3] = ", "30\n"), ("v[4] = ", "5\n")],
             "nr elem = 4\nv[1] = 12\nv[2] = -7\nv[3] = 30\nv[4] = 5\nvector is 12 -7 30 5 \n"
             "Max is 30", 0),
    Scenario("bad count asked again", "stackmax",
             [("nr elem = ", "x\n"), ("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", "5\n")],
             'nr elem = x\nstackmax: nr elem: not an integer: "x"\nnr elem = 2\nv[1] = 4\nv[2] = 5\n'
             "vector is 4 5 \nMax is 5", 0),
    Scenario("bad element in a line of several", "stackmax",
             [("nr elem = ", "3\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = ", "5\n"),
              ("v[3] = ", "6\n")],
             'nr elem = 3\nv[1] = 4 x 6\nv[2] = \nstackmax: v[2]: not an integer: "x"\nv[2] = 5\n'
             "v[3] = 6\nvector is 4 5 6 \nMax is 6", 0),
    Scenario("bad element in a line of several, through pipes", "stackmax",
             [("nr elem = ", "3\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = ", "5\n"),
              ("v[3] = ", "6\n")],
             "3\n4 x 6\n5\n6\n", 0,
             stdout="nr elem = v[1] = v[2] = v[2] = v[3] = vector is 4 5 6 \nMax is 6",
             stderr='stackmax: v[2]: not an integer: "x"\n', streams=ON_PIPES),
    Scenario("token glued to a number refused whole", "stackmax",
             [("nr elem = ", "12abc\n"), ("nr elem = ", "1\n"), ("v[1] = ", "3.5\n"),
              ("v[1] = ", "-7\n")],
             'nr elem = 12abc\nstackmax: nr elem: not an integer: "12abc"\nnr elem = 1\n'
             'v[1] = 3.5\nstackmax: v[1]: not an integer: "3.5"\nv[1] = -7\nvector is -7 \n'
             "Max is -7", 0),
    Scenario("Ctrl-D at a prompt ends at once", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", EOF_KEY)],
             "nr elem = 2\nv[1] = 4\nv[2] = \nstackmax: v[2]: unexpected end of input\n", 1),
    Scenario("Ctrl-D at a prompt, through pipes", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", EOF_KEY)],
             "2\n4\n", 1, stdout="nr elem = v[1] = v[2] = ",
             stderr="stackmax: v[2]: unexpected end of input\n", streams=ON_PIPES),
    Scenario("count out of capacity asked again, then the three runs", "heapmax",
             [("nr elem = ", "11\n"), ("nr elem = ", "3\n"), ("v[1] = ", "4\n"),
              ("v[2] = ", "9\n"), ("v[3] = ", "2\n"), ("nr elem = ", "2 5 1\n"),
              ("nr elem = ", "1\n"), ("v[1] = ", "7\n")],
             "nr elem = 11\nheapmax: nr elem must be from 1 to 10, got 11\nnr elem = 3\nv[1] = 4\n"
             "v[2] = 9\nv[3] = 2\nvector is 4 9 2 \nMax is 9nr elem = 2 5 1\nv[1] = v[2] = "
             "vector is 5 1 \nMax is 5nr elem = 1\nv[1] = 7\nvector is 7 \nMax is 7", 0),
    # Typed ahead: the terminal echoed it before the program wrote anything.
    Scenario("lines pasted before the program starts, one of them a typo", "stackmax",
             [("Max is 5", None)],
             '5\n1\n2\nx\n3\n4\n5\nnr elem = v[1] = v[2] = v[3] = \n'
             'stackmax: v[3]: not an integer: "x"\nv[3] = v[4] = v[5] = vector is 1 2 3 4 5 \n'
             "Max is 5", 0, ahead="5\n1\n2\nx\n3\n4\n5\n"),
    Scenario("lines pasted at the first prompt, one of them a typo", "stackmax",
             [("nr elem = ", "5\n1\n2\nx\n3\n4\n5\n")],
             'nr elem = 5\n1\n2\nx\n3\n4\n5\nv[1] = v[2] = v[3] = \n'
             'stackmax: v[3]: not an integer: "x"\nv[3] = v[4] = v[5] = vector is 1 2 3 4 5 \n'
             "Max is 5", 0),
    Scenario("a count above the capacity pasted with the rest", "heapmax",
             [("Max is 7", None)],
             "11\n1\n5\n1\n6\n1\n7\nnr elem = \nheapmax: nr elem must be from 1 to 10, got 11\n"
             "nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = vector is 6 \nMax is 6"
             "nr elem = v[1] = vector is 7 \nMax is 7", 0, ahead="11\n1\n5\n1\n6\n1\n7\n"),
    Scenario("type-ahead with CR line ends, from a terminal in raw mode", "stackmax",
             [("Max is 200", None)],
             'nr elem = v[1] = v[2] = \nstackmax: v[2]: not an integer: "x"\nv[2] = v[3] = '
             "vector is 4 5 200 \nMax is 200", 0, ahead="3\r4\rx\r5\r200\r", raw_ahead=True),
    Scenario("an empty line asks again", "stackmax",
             [("nr elem = ", "\n"), ("nr elem = ", "2\n"), ("v[1] = ", "   \n"),
              ("v[1] = ", "4\n"), ("v[2] = ", "5\n")],
             "nr elem = \nnr elem = 2\nv[1] =    \nv[1] = 4\nv[2] = 5\nvector is 4 5 \nMax is 5", 0),
    Scenario("a token cut short by the end of input, then the end", "stackmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "ab" + EOF_KEY), ("ab", EOF_KEY)],
             'nr elem = 1\nv[1] = ab\nstackmax: v[1]: not an integer: "ab"\n'
             "stackmax: v[1]: unexpected end of input\n", 1),
    # Standard output sent to a file: the screen shows the typing and the error lines, no blank.
    Scenario("standard output elsewhere", "heapmax",
             [("nr elem = ", "x\n"), ("nr elem = ", "1\n"), ("v[1] = ", "y 5\n"),
              ("v[1] = ", "5\n"), ("nr elem = ", EOF_KEY)],
             'x\nheapmax: nr elem: not an integer: "x"\n1\ny 5\nheapmax: v[1]: not an integer: "y"\n'
             "5\nheapmax: nr elem: unexpected end of input\n", 1,
             stdout="nr elem = nr elem = v[1] = v[1] = vector is 5 \nMax is 5nr elem = ",
             streams=STDOUT_AWAY),
    # Standard error sent to a file: no empty line in it, and the screen's lines still end.
    Scenario("standard error elsewhere", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "1 x\n"), ("v[2] = ", "5\n")],
             "nr elem = 2\nv[1] = 1 x\nv[2] = \nv[2] = 5\nvector is 1 5 \nMax is 5", 0,
             stderr='stackmax: v[2]: not an integer: "x"\n', streams=STDERR_AWAY),
    Scenario("standard error elsewhere, ended by Ctrl-D", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", EOF_KEY)],
             "nr elem = 2\nv[1] = \n", 1, stderr="stackmax: v[1]: unexpected end of input\n",
             streams=STDERR_AWAY),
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

    def drain(self):
        while not self.ended:
            self.pump(0.2)


def prefixes(expected, steps, echoed):
    """What must have appeared before each step's answer is typed: the expected text up to the end
    of that step's prompt, found after the previous one (followed by its echo, where typing shows
    there)."""
    at = 0
    for shows, typed in steps:
        seen = shows + (typed.replace(EOF_KEY, "") if echoed and typed else "")
        at = expected.index(seen, at) + len(shows)
        yield expected[:at].encode()


def wait_for(readers, watched, prefix):
    """Waits until watched's data, line ends as LF, starts with prefix, pumping every reader."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if watched.data.replace(b"\r\n", b"\n").startswith(prefix):
            return True
        if watched.ended:
            return False
        for reader in readers:
            reader.pump(0.02)
    return False


def type_ahead(master, slave, text, raw):
    """Types text before the program starts, with the terminal in raw mode where asked."""
    saved = termios.tcgetattr(slave)
    if raw:
        tty.setraw(slave)
    os.write(master, text.encode())
    time.sleep(0.1)  # the line discipline takes it in
    termios.tcsetattr(slave, termios.TCSANOW, saved)


def run(command, scenario):
    """Runs one scenario; gives (screen, standard output, standard error, status, failure)."""
    master, slave = pty.openpty()
    if scenario.ahead:
        type_ahead(master, slave, scenario.ahead, scenario.raw_ahead)
    out_to, err_to = (slave if where == SCREEN else subprocess.PIPE for where in scenario.streams)
    proc = subprocess.Popen(command, stdin=slave, stdout=out_to, stderr=err_to)
    os.close(slave)
    screen = Reader(master)
    stdout = Reader(proc.stdout.fileno()) if proc.stdout else None
    stderr = Reader(proc.stderr.fileno()) if proc.stderr else None
    readers = [r for r in (screen, stdout, stderr) if r]
    watched = stdout or screen
    expected = scenario.stdout if stdout else scenario.screen
    failure = None
    for (_, typed), prefix in zip(scenario.steps, prefixes(expected, scenario.steps, not stdout)):
        if not wait_for(readers, watched, prefix):
            failure = f"waited for {prefix!r}, got {watched.data!r}"
            break
        if typed is not None:
            os.write(master, typed.encode())
    try:
        status = proc.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        status = proc.wait()
        failure = failure or "the program did not end"
    for reader in readers:
        reader.drain()
    os.close(master)

    def text(reader):
        return reader.data.replace(b"\r\n", b"\n").decode(errors="replace") if reader else None

    return text(screen), text(stdout), text(stderr), status, failure


def main():
    command = sys.argv[1:]
    program = os.path.basename(command[-1]).split(".")[0]
    failures = []
    ran = 0
    for scenario in SCENARIOS:
        if scenario.program != program:
            continue
        ran += 1
        got = run(command, scenario)
        screen, stdout, stderr, status, failure = got
        expected = (scenario.screen, scenario.stdout, scenario.stderr, scenario.status)
        if failure or (screen, stdout, stderr, status) != expected:
            failures.append(f"{scenario.name}: {failure or ''}\n  expected {expected!r}"
                            f"\n  got      {(screen, stdout, stderr, status)!r}")
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    if ran == 0:
        print(f"{program}: no scenario", file=sys.stderr)
        return 1
    print(f"{program}: {ran} scenarios, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
