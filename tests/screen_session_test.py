"""Types random keystroke sessions at a program through a pseudo-terminal, renders the screen with
a VT100 emulator (pyte), and checks what the manual promises of it:

- every error line, and every prompt asked again, starts a screen line of its own;
- nothing that the program writes follows typed text on its screen line;
- the echo lines and the maxima are exact, and so is the exit status;
- the shell gets exactly the lines typed after the one that the last answer came from.

    screen_session_test.py SEED SESSIONS CAPACITY COMMAND...

CAPACITY is the program's largest count, as its header's constant sets it.

A session answers one per line or several per line, with typos, empty Enters, lines pasted in one
write, lines typed ahead before the program starts and Ctrl-D at random points, with standard
output or standard error sent to a file. Keys are sent only while the program waits for input:
reading standard input, with nothing left in the terminal's queue. Typing without a line end is
always followed by Ctrl-D in the same write. A failure prints the seed, the session and the
screen.
"""
import fcntl
import os
import pty
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time

from pty_screen import Screen


COLUMNS, ROWS = 400, 300
WAIT_SECONDS = 10.0
EOF_KEY = "\x04"  # Ctrl-D
RUNS = {"heapmax": 3, "stackmax": 1}  # the dialogs that each program runs
INT_MIN, INT_MAX = -2**31, 2**31 - 1
SCREEN, FILE = "screen", "file"
ARRANGEMENTS = [(SCREEN, SCREEN), (FILE, SCREEN), (SCREEN, FILE)]


def element(rng):
    return rng.choice([rng.randint(-99, 99), rng.randint(INT_MIN, INT_MAX), INT_MIN, INT_MAX])


def typo(rng, counting, capacity):
    """A token that the program refuses."""
    choices = ["x", "1.5", "12ab", "--3", "+", "99999999999", "-2147483649"]
    if counting:
        choices += ["0", str(capacity + 1), "-1"]
    return rng.choice(choices)


def make_lines(rng, capacity, runs):
    """The lines that a person types for a program's dialogs, with typos and empty lines."""
    answers = []
    for _ in range(runs):
        n = rng.randint(1, min(capacity, 4))
        answers.append(str(n))
        answers += [str(element(rng)) for _ in range(n)]
    lines, at = [], 0
    while at < len(answers):
        roll = rng.random()
        if roll < 0.1:
            lines.append("")
        elif roll < 0.25:
            lines.append(typo(rng, at == 0, capacity))
        else:
            width = rng.choice([1, 1, 1, 2, 3])
            lines.append(" ".join(answers[at:at + width]))
            at += width
    return lines


def make_session(rng, program, capacity):
    """What is typed and how: type-ahead, then actions, each a text written at once."""
    lines = make_lines(rng, capacity, RUNS[program])
    if rng.random() < 0.3:
        lines += ["echo NEXT"]  # a line for the shell, typed ahead or pasted past the end
    ahead_count = rng.choice([0, 0, 0, 1, 2])
    ahead = "".join(line + "\n" for line in lines[:ahead_count])
    actions, at = [], ahead_count
    while at < len(lines):
        take = rng.choice([1, 1, 1, 2, 3])
        actions.append("".join(line + "\n" for line in lines[at:at + take]))
        at += take
    if rng.random() < 0.35:
        # Ctrl-D somewhere: at a prompt, or after a line cut short.
        cut = rng.randint(0, len(actions))
        text = ""
        if cut < len(actions) and rng.random() < 0.7:
            text = actions[cut].split("\n")[0]
            text = text[:rng.randint(1, len(text))] if text else ""
        actions = actions[:cut] + [text + EOF_KEY + EOF_KEY]
    return ahead, actions, rng.choice(ARRANGEMENTS)


def number(token):
    """The token's value where it is an integer in the program's sense, else None."""
    return int(token) if re.fullmatch(r"[+-]?[0-9]+", token) else None


def model(program, capacity, ahead, actions):
    """What the program must write and leave: the echo lines with their maxima, the status, and
    what the shell gets: the lines typed in the same write as the one that the last answer came
    from, after it; later writes are never typed, since the program has ended."""
    runs = RUNS[program]
    lines = []  # each line typed, with the number of the write that brought it
    for write, keys in enumerate([ahead] + actions):
        typed = keys.split(EOF_KEY)[0].split("\n")
        lines += [(write, line) for line in typed[:-1]]
        if EOF_KEY in keys:
            # Ctrl-D ends the input, after the typing that it cut short.
            lines += [(write, typed[-1])] if typed[-1] else []
            break
    dialogs, current, need = [], [], None
    for index, (write, line) in enumerate(lines):
        for token in line.split():
            value = number(token)
            if need is None:
                if value is None or not 1 <= value <= capacity:
                    break
                need = value
                continue
            if value is None or not INT_MIN <= value <= INT_MAX:
                break
            current.append(value)
            if len(current) == need:
                dialogs.append(current)
                current, need = [], None
                if len(dialogs) == runs:
                    rest = "".join(later + "\n" for later_write, later in lines[index + 1:]
                                   if later_write == write)
                    return dialogs, 0, rest
    return dialogs, 1, ""


# A prompt at a line's end has lost its blank to the rendering.
PROGRAM_TEXT = re.compile(r"(nr elem|v\[[0-9]+\]) =(?: |$)|vector is [-0-9 ]*|Max is -?[0-9]+|"
                          r"(heapmax|stackmax): .*")


def segments(line):
    """A screen line cut into the program's texts and what stands between them (typing)."""
    found, at = [], 0
    for match in PROGRAM_TEXT.finditer(line):
        if match.start() > at:
            found.append(("typed", line[at:match.start()], at))
        found.append(("program", match.group(0), match.start()))
        at = match.end()
    if at < len(line):
        found.append(("typed", line[at:], at))
    return found


def check_screen(lines, name):
    """What is wrong with the rendered screen, or None."""
    asked = set()
    for row, line in enumerate(lines):
        previous = None
        for kind, text, column in segments(line):
            if kind == "typed":
                previous = kind if text.strip() else previous
                continue
            if text.startswith(name + ":") and column != 0:
                return f"row {row}: an error line that does not start its screen line"
            if previous == "typed":
                return f"row {row}: {text!r} follows typed text on its screen line"
            if text.rstrip().endswith("="):
                prompt = text.rstrip()
                if prompt in asked and column != 0:
                    return f"row {row}: {prompt!r} asked again inside a screen line"
                asked.add(prompt)
            elif text.startswith("Max is"):
                asked = set()  # heapmax's next dialog asks anew
            previous = kind
    return None


def echoes(text):
    """The echo lines and maxima that text holds, as lists of numbers."""
    found = []
    for match in re.finditer(r"vector is ([-0-9 ]*)\s*\nMax is (-?[0-9]+)", text):
        found.append(([int(v) for v in match.group(1).split()], int(match.group(2))))
    return found


def reading_stdin(pid):
    """Whether the process waits in a read of standard input."""
    try:
        with open(f"/proc/{pid}/syscall") as call:
            fields = call.read().split()
    except OSError:
        return False
    return len(fields) > 1 and fields[0] == "0" and int(fields[1], 16) == 0


def queued(terminal):
    return struct.unpack("i", fcntl.ioctl(terminal, termios.FIONREAD, b"\0" * 4))[0]



def characters_read(pid):
    """How many bytes the process has read so far."""
    try:
        with open(f"/proc/{pid}/io") as io:
            return int(io.read().split("rchar:")[1].split()[0])
    except (OSError, IndexError):
        return -1


def wait_until_landed(proc, slave, screen, before):
    """Waits until keys just written have reached the terminal's queue or the program: the
    terminal takes them in on a thread of its own."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        screen.pump()
        if proc.poll() is not None or queued(slave) > 0 or characters_read(proc.pid) > before:
            return
        time.sleep(0.001)
    raise RuntimeError("the keys typed never reached the program")


def wait_until_waiting(proc, slave, screen):
    """Waits until the program waits for typing with nothing queued; False once it has ended."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        screen.pump()
        if proc.poll() is not None:
            return False
        if queued(slave) == 0 and reading_stdin(proc.pid):
            return True
        time.sleep(0.002)
    raise RuntimeError("the program neither asked for input nor ended")


def run_session(command, program, ahead, actions, arrangement, folder):
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    screen = Screen(master, COLUMNS, ROWS)
    if ahead:
        os.write(master, ahead.encode())
        while queued(slave) == 0:
            screen.pump(0.001)
    files = {}
    streams = []
    for index, where in enumerate(arrangement):
        if where == FILE:
            files[index] = open(os.path.join(folder, f"stream{index}"), "w+b")
            streams.append(files[index])
        else:
            streams.append(slave)
    proc = subprocess.Popen(command, stdin=slave, stdout=streams[0], stderr=streams[1])
    try:
        for keys in actions:
            if not wait_until_waiting(proc, slave, screen):
                break
            before = characters_read(proc.pid)
            os.write(master, keys.encode())
            if keys.strip(EOF_KEY):
                wait_until_landed(proc, slave, screen, before)
        status = proc.wait(WAIT_SECONDS)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    time.sleep(0.01)
    left = os.read(slave, queued(slave)).decode() if queued(slave) else ""
    screen.pump(0.02)
    os.close(slave)
    screen.pump(0.02)
    os.close(master)
    written = {}
    for index, stream in files.items():
        stream.seek(0)
        written[index] = stream.read().decode(errors="replace")
        stream.close()
    return screen, status, left, written


def check_session(command, program, capacity, session, folder):
    ahead, actions, arrangement = session
    screen, status, left, written = run_session(command, program, ahead, actions, arrangement,
                                                folder)
    dialogs, expected_status, expected_left = model(program, capacity, ahead, actions)
    lines = screen.lines()
    problem = check_screen(lines, program)
    shown = "\n".join(lines)
    stdout = written.get(0, shown)
    maxima = [(values, max(values)) for values in dialogs]
    if problem is None and echoes(stdout) != maxima:
        problem = f"echo lines and maxima {echoes(stdout)!r}, not {maxima!r}"
    if problem is None and status != expected_status:
        problem = f"status {status}, not {expected_status}"
    if problem is None and left != expected_left:
        problem = f"the shell gets {left!r}, not {expected_left!r}"
    if problem is None and 1 in written:
        errors = written[1].splitlines()
        if any(not line.startswith(program + ": ") for line in errors):
            problem = f"standard error holds {written[1]!r}"
    if problem is None:
        return None
    return (f"{problem}\n  type-ahead {ahead!r}, keys {actions!r}, streams {arrangement}\n"
            f"  written {written!r}\n  screen:\n" + "\n".join(f"    |{line}" for line in lines
                                                              if line))


def main():
    seed, sessions, capacity = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    command = sys.argv[4:]
    program = os.path.basename(command[-1]).split(".")[0]
    rng = random.Random(seed)
    folder = tempfile.mkdtemp()
    failures = 0
    try:
        for number_ in range(1, sessions + 1):
            session = make_session(rng, program, capacity)
            failure = check_session(command, program, capacity, session, folder)
            if failure:
                failures += 1
                print(f"{program}: seed {seed}, session {number_}: {failure}", file=sys.stderr)
                if failures == 3:
                    break
    finally:
        shutil.rmtree(folder)
    print(f"{program}: {sessions} sessions from seed {seed}, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
