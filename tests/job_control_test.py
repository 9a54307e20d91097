"""Stops a program with Ctrl-Z while it waits for an answer and continues it with fg, in an
interactive bash with job control at a pseudo-terminal, as a person at a terminal does, and checks
the screen that a VT100 emulator (pyte) renders: the question again on a line of its own, after
stty -icanon with what was already typed of its answer, and the next answer taken for it.

    job_control_test.py COMMAND...

COMMAND is typed at the shell's prompt. Keys are typed only while the program waits in a read of
its standard input with nothing queued, and the screen is looked at once the program waits again,
so that a missing prompt fails at once. The shell and the program write only in a private
temporary folder, which is removed.
"""
import fcntl
import os
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

from pty_screen import Screen


COLUMNS, ROWS = 400, 60
WAIT_SECONDS = 20.0  # bounds each wait for the program or the shell; generous, for valgrind
SHELL_PROMPT = "JOBS$ "
CTRL_Z = "\x1a"


class Case:
    """setup: typed before the command on its line (stty -icanon; ). to_file: standard output
    goes to a file. before: the keys typed before Ctrl-Z, each once the program waits; after:
    those typed after fg. shown: the screen's rows right after fg's own (the job's command line),
    at once and then after the keys typed after fg. written: what the file must start with."""

    def __init__(self, name, before, after, shown, setup="", to_file=False, written=None):
        self.name, self.before, self.after, self.shown = name, before, after, shown
        self.setup, self.to_file, self.written = setup, to_file, written


CASES = [
    # The terminal throws away the half-typed line on Ctrl-Z: only what is typed after fg answers.
    Case("Ctrl-Z at an element's prompt after half a line", ["2\r", "4\r", "7"], ["9\r"],
         (["v[2] ="], ["v[2] = 9", "vector is 4 9"])),
    Case("Ctrl-Z at the count's prompt", [], ["1\r", "5\r"],
         (["nr elem ="], ["nr elem = 1", "v[1] = 5", "vector is 5"])),
    # After stty -icanon the program has read the keys already: the screen shows them again.
    Case("Ctrl-Z after digits typed at an element's prompt, stty -icanon", ["2\r", "4\r", "1", "2"],
         ["\r"], (["v[2] = 12"], ["v[2] = 12", "vector is 4 12"]), setup="stty -icanon; "),
    # Standard output elsewhere: the screen shows the typing alone, and the file each prompt once.
    Case("Ctrl-Z with standard output elsewhere", ["2\r", "4\r"], ["9\r"], ([""], ["9"]),
         to_file=True, written="nr elem = v[1] = v[2] = vector is 4 9 \nMax is 9"),
]


def queued(terminal):
    return struct.unpack("i", fcntl.ioctl(terminal, termios.FIONREAD, b"\0" * 4))[0]


def stat_fields(pid):
    """The fields of /proc/PID/stat after the command's name, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()
    except (OSError, IndexError):
        return None


def child_of(shell):
    """The shell's child process, the job that runs, or None."""
    try:
        with open(f"/proc/{shell}/task/{shell}/children") as children:
            found = children.read().split()
    except OSError:
        return None
    return int(found[0]) if found else None


def reading_stdin(pid):
    """Whether the process sleeps in a read of its standard input, not stopped."""
    fields = stat_fields(pid)
    try:
        with open(f"/proc/{pid}/syscall") as call:
            syscall = call.read().split()
    except OSError:
        return False
    return (fields is not None and fields[0] == "S" and len(syscall) > 1 and syscall[0] == "0" and
            int(syscall[1], 16) == 0)


class Session(Screen):
    """An interactive bash at a pseudo-terminal, and the screen that it and its jobs write."""

    def __init__(self, folder):
        master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        super().__init__(master, COLUMNS, ROWS)
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder,
                       "TERM": "vt100", "PS1": SHELL_PROMPT, "HISTFILE": "",
                       "INPUTRC": "/dev/null", "LC_ALL": "C"}
        # The terminal becomes the shell's controlling terminal, which job control needs.
        self.shell = subprocess.Popen(
            ["bash", "--norc", "--noprofile", "-i"], stdin=self.slave, stdout=self.slave,
            stderr=self.slave, cwd=folder, env=environment, start_new_session=True,
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        self.job = None
        self.started = None  # where the screen's data stood when the command was typed

    def wait(self, what, ready):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            self.pump(0.005)
            if ready():
                self.pump(0.02)  # what was written just before
                return
        raise TimeoutError(f"waited for {what}")

    def wait_for_shell(self, since):
        self.wait("the shell's prompt", lambda: SHELL_PROMPT.encode() in self.data[since:])

    def wait_for_job(self):
        """Waits until the job waits for typing with nothing queued; fails at once if the shell's
        prompt came back with no job running."""
        def waits():
            if self.job is None or stat_fields(self.job) is None:
                self.job = child_of(self.shell.pid)
            if self.job is None:
                if SHELL_PROMPT.encode() in self.data[self.started:]:
                    raise RuntimeError("the program is not running")
                return False
            return queued(self.slave) == 0 and reading_stdin(self.job)
        self.wait("the program to read its input", waits)

    def wait_for_job_or_end(self, since):
        def done():
            return ((stat_fields(self.job) is None and SHELL_PROMPT.encode() in self.data[since:])
                    or (queued(self.slave) == 0 and reading_stdin(self.job)))
        self.wait("the program to read its input or end", done)

    def type(self, keys):
        """Types keys and waits until the terminal has echoed them: it has taken them in."""
        before = len(self.data)
        os.write(self.master, keys.encode())
        self.wait(f"the echo of {keys!r}", lambda: len(self.data) > before)

    def close(self):
        """Hangs up, which ends the shell and its job, and makes sure that both have ended."""
        os.close(self.master)
        os.close(self.slave)
        try:
            self.shell.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.shell.kill()
            self.shell.wait()
        if self.job is not None and stat_fields(self.job) is not None:
            os.kill(self.job, signal.SIGKILL)


def after_fg(rows):
    """The rows after the job's command line that fg writes, which follows fg's own row."""
    fg = max(at for at, row in enumerate(rows) if row == SHELL_PROMPT + "fg")
    return rows[fg + 2:]


def run_case(command, case, folder):
    """Gives what went wrong, or None, and the screen."""
    session = Session(folder)
    try:
        session.wait_for_shell(0)
        out = os.path.join(folder, "out.txt")
        line = case.setup + shlex.join(command) + (" > " + shlex.quote(out) if case.to_file else "")
        session.started = len(session.data)
        session.type(line + "\r")
        for keys in case.before:
            session.wait_for_job()
            session.type(keys)
        session.wait_for_job()
        since = len(session.data)
        session.type(CTRL_Z)
        session.wait_for_shell(since)
        session.type("fg\r")
        session.wait_for_job()
        at_once, at_end = case.shown
        shown = after_fg(session.lines())[:len(at_once)]
        if shown != at_once:
            return f"after fg the screen shows {shown!r}, not {at_once!r}", session.lines()
        for keys in case.after:
            session.wait_for_job()
            since = len(session.data)
            session.type(keys)
        session.wait_for_job_or_end(since)
        shown = after_fg(session.lines())[:len(at_end)]
        if shown != at_end:
            return f"then the screen shows {shown!r}, not {at_end!r}", session.lines()
        if case.written is not None:
            with open(out, encoding="utf-8", errors="replace") as written:
                text = written.read()
            if not text.startswith(case.written):
                return f"standard output holds {text!r}, not {case.written!r}", session.lines()
        return None, session.lines()
    except (TimeoutError, RuntimeError) as stop:
        session.pump(0.1)
        return str(stop), session.lines()
    finally:
        session.close()


def main():
    # The shell runs in the temporary folder: a path given relative to here is made absolute.
    command = [os.path.abspath(word) if os.sep in word and os.path.exists(word) else word
               for word in sys.argv[1:]]
    if not command:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program = os.path.basename(command[-1]).split(".")[0]
    failures = 0
    for case in CASES:
        folder = tempfile.mkdtemp()
        try:
            problem, rows = run_case(command, case, folder)
        finally:
            shutil.rmtree(folder)
        if problem:
            failures += 1
            screen = "\n".join(f"    |{row}" for row in rows if row)
            print(f"{program}: {case.name}: {problem}\n  screen:\n{screen}", file=sys.stderr)
    print(f"{program}: {len(CASES)} cases, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
