"""Runs a Windows program in a console window of its own, as a double-click would start it, and
types at it as a person would: under a virtual X display, started with `start /wait` under Wine,
with the keys sent by xdotool.

    window_test.py TEXT_READER COMMAND...

COMMAND starts the program in a window of its own: the Wine launcher (its first three words), then
`start /wait /unix` and the program; WINEPREFIX names the prefix, whose server the test stops at
its end. TEXT_READER is the console_text program, which prints what the window shows. Each
scenario types a dialog and then checks what the window shows, that it is still there, asking for
Enter, that the next Enter closes it, and the program's exit status; or that the window closes by
itself, where Ctrl-C ends the program or a console that it shares stays open. A program run by
`cmd /c` in a window of cmd's may have a standard stream in a file, which is checked too.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 60.0
# How long a window that closes at once would take to go.
SETTLE_SECONDS = 3.0
HOLD = "Press Enter to close this window.\n"
# What cmd's pause asks, which keeps cmd's window open after the program.
PAUSE = "Press any key to continue...\n"
# Windows' status for a program that Ctrl-C ended, STATUS_CONTROL_C_EXIT; Wine passes on its low
# byte.
CTRL_C_STATUS = 0xC000013A & 0xFF
# The window's width, and the prompts that fill a line of it.
COLUMNS = 80
FULL_LINE = "".join(f"v[{i}] = " for i in range(2, 13))
assert len(FULL_LINE) == COLUMNS


class Scenario:
    """keys: pressed in turn (a text is typed). shows: the window's text once they are pressed, its
    lines' trailing blanks left out; None where the window closes by itself. status: the exit
    status. in_cmd: the program runs inside a window that `cmd /c` holds, with a stream sent to a
    file if redirect (">" or "2>") says so, and then cmd's pause if the window's text is checked
    at the end; the file then holds what holds says, its line ends as LF. midway: (count,
    text), the window's text once the first count keys are pressed."""

    def __init__(self, name, keys, shows, status, in_cmd=False, redirect=None, holds=None,
                 midway=None):
        self.name, self.keys, self.shows, self.status = name, keys, shows, status
        self.in_cmd, self.redirect, self.holds, self.midway = in_cmd, redirect, holds, midway


SCENARIOS = {
    "stackmax": [
        # Ctrl-Z and Enter end the input: the error line stays readable until Enter.
        Scenario("ended by Ctrl-Z and Enter", ["2", "Return", "5", "Return", "ctrl+z", "Return"],
                 "nr elem = 2\nv[1] = 5\nv[2] = ^Z\nstackmax: v[2]: unexpected end of input\n"
                 + HOLD, 1),
        # Before anything was read, the console's echo of Ctrl-Z ends the prompt's line already.
        Scenario("Ctrl-Z and Enter at the first prompt", ["ctrl+z", "Return"],
                 "nr elem = ^Z\nstackmax: nr elem: unexpected end of input\n" + HOLD, 1),
        # With standard error in a file, the echo of Ctrl-Z has ended the prompt's line already:
        # no line end follows it before cmd's pause.
        Scenario("Ctrl-Z and Enter at the first prompt, standard error in a file",
                 ["ctrl+z", "Return"], "nr elem = ^Z\n" + PAUSE, 1, in_cmd=True, redirect="2>",
                 holds="stackmax: nr elem: unexpected end of input\n"),
        Scenario("a complete dialog", ["1", "Return", "7", "Return"],
                 "nr elem = 1\nv[1] = 7\nvector is 7\nMax is 7\n" + HOLD, 0),
        Scenario("a bad answer in a line of several", ["2 4 x 6", "Return", "5", "Return"],
                 'nr elem = 2 4 x 6\nv[1] = v[2] =\nstackmax: v[2]: not an integer: "x"\n'
                 "v[2] = 5\nvector is 4 5\nMax is 5\n" + HOLD, 0),
        # The prompts fill the 80 columns' line to its last one, after which the console's cursor
        # already stands at the next line's start: the error line follows with no empty line.
        Scenario("prompts that fill a line", ["30", "Return", "1 2 3 4 5 6 7 8 9 10 11 x",
                                              "Return", "ctrl+z", "Return"],
                 "nr elem = 30\nv[1] = 1 2 3 4 5 6 7 8 9 10 11 x\n" + FULL_LINE.rstrip() + "\n"
                 'stackmax: v[12]: not an integer: "x"\nv[12] = ^Z\n'
                 "stackmax: v[12]: unexpected end of input\n" + HOLD, 1),
        Scenario("Ctrl-C at a prompt", ["2", "Return", "ctrl+c"], None, CTRL_C_STATUS),
        # The console is cmd's: the window closes with cmd, and the program asks nothing more.
        Scenario("a console that cmd shares", ["1", "Return", "7", "Return"], None, 0,
                 in_cmd=True),
        # With standard output in a file the screen shows the typing and the error lines alone.
        Scenario("standard output in a file", ["1 x", "Return", "7", "Return"], None, 0,
                 in_cmd=True, redirect=">",
                 midway=(2, '1 x\nstackmax: v[1]: not an integer: "x"\n')),
    ],
    "heapmax": [
        Scenario("ended by Ctrl-Z and Enter", ["1 5", "Return", "ctrl+z", "Return"],
                 "nr elem = 1 5\nv[1] = vector is 5\nMax is 5nr elem = ^Z\n"
                 "heapmax: nr elem: unexpected end of input\n" + HOLD, 1),
        Scenario("three complete dialogs", ["1 5 1 6 1 7", "Return"],
                 "nr elem = 1 5 1 6 1 7\nv[1] = vector is 5\nMax is 5nr elem = v[1] = vector is 6\n"
                 "Max is 6nr elem = v[1] = vector is 7\nMax is 7\n" + HOLD, 0),
    ],
}
# Ctrl-Z within a typed line, then Enter: the console echoes the line with its Enter, and the
# program finds the end of input after what it took of that line. Each row: the program, how it
# runs (in its own window, or in cmd's with a stream in a file), what is typed before Ctrl-Z, what
# the window shows at the end, the exit status, and what the file holds.
CTRL_Z_IN_A_LINE = [
    ("stackmax", "after a number", None, "3 4 9",
     "nr elem = 3 4 9^Z\nv[1] = v[2] = v[3] =\nstackmax: v[3]: unexpected end of input\n" + HOLD,
     1, None),
    ("stackmax", "after blanks", None, "2 4 ",
     "nr elem = 2 4 ^Z\nv[1] = v[2] =\nstackmax: v[2]: unexpected end of input\n" + HOLD, 1, None),
    ("stackmax", "after a refused token", None, "1 x",
     'nr elem = 1 x^Z\nv[1] =\nstackmax: v[1]: not an integer: "x"\n'
     "stackmax: v[1]: unexpected end of input\n" + HOLD, 1, None),
    ("stackmax", "after the last answer", None, "1 5",
     "nr elem = 1 5^Z\nv[1] = vector is 5\nMax is 5\n" + HOLD, 0, None),
    ("heapmax", "after the first dialog's last answer", None, "1 5 2 7",
     "nr elem = 1 5 2 7^Z\nv[1] = vector is 5\nMax is 5nr elem = v[1] = v[2] =\n"
     "heapmax: v[2]: unexpected end of input\n" + HOLD, 1, None),
    ("heapmax", "after the last dialog's last answer", None, "1 5 1 6 1 7",
     "nr elem = 1 5 1 6 1 7^Z\nv[1] = vector is 5\nMax is 5nr elem = v[1] = vector is 6\n"
     "Max is 6nr elem = v[1] = vector is 7\nMax is 7\n" + HOLD, 0, None),
    ("stackmax", "with standard error in a file", "2>", "2 4 ",
     "nr elem = 2 4 ^Z\nv[1] = v[2] =\n" + PAUSE, 1,
     "stackmax: v[2]: unexpected end of input\n"),
    ("stackmax", "with standard output in a file", ">", "2 4 ",
     "2 4 ^Z\nstackmax: v[2]: unexpected end of input\n" + PAUSE, 1, "nr elem = v[1] = v[2] = "),
]
for program, name, redirect, typed, shows, status, holds in CTRL_Z_IN_A_LINE:
    SCENARIOS[program].append(Scenario("Ctrl-Z " + name, [typed, "ctrl+z", "Return"], shows,
                                       status, in_cmd=redirect is not None, redirect=redirect,
                                       holds=holds))
KEYS = {"Return", "ctrl+z", "ctrl+c"}


def start_display():
    """Starts Xvfb on a display of its own choosing; gives the process and the display's name."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def windows(env, title):
    found = subprocess.run(["xdotool", "search", "--name", title], env=env, capture_output=True,
                           text=True)
    return found.stdout.split()


def wait_for_window(env, title):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = windows(env, title)
        if found:
            return found[0]
        time.sleep(0.2)
    return None


def press(env, window, key):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
    if key in KEYS:
        subprocess.run(["xdotool", "key", key], env=env, check=True)
    else:
        subprocess.run(["xdotool", "type", key], env=env, check=True)
    time.sleep(0.3)


def window_text(launcher, reader, env, title):
    shown = subprocess.run(launcher + [reader, title], env=env, capture_output=True)
    return shown.stdout.decode(errors="replace") if shown.returncode == 0 else None


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def run(command, reader, env, title, scenario, folder):
    """Runs one scenario; gives what went wrong, or None."""
    launcher = command[:3]
    # The window, and the process whose console the text is read from.
    window_name, process = title, title
    file = os.path.join(folder, "stream.txt")
    if scenario.in_cmd:
        # cmd runs the program in its own console, which closes when cmd ends.
        window_name, process = "cmd", "cmd.exe"
        program = [windows_path(command[-1])]
        if scenario.redirect:
            program += [scenario.redirect, windows_path(file)]
        if scenario.shows is not None:
            program += ["&", "pause"]
        command = launcher + ["start", "/wait", "cmd", "/c"] + program
    proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for_window(env, window_name)
        if window is None:
            return "no window appeared"
        for count, key in enumerate(scenario.keys):
            if scenario.midway and count == scenario.midway[0]:
                time.sleep(SETTLE_SECONDS)
                shown = window_text(launcher, reader, env, process)
                if shown != scenario.midway[1]:
                    return f"the window shows {shown!r}, not {scenario.midway[1]!r}"
            press(env, window, key)
        time.sleep(SETTLE_SECONDS)
        if scenario.shows is None:
            if proc.poll() is None or windows(env, window_name):
                return f"the window stayed, showing {window_text(launcher, reader, env, process)!r}"
        else:
            shown = window_text(launcher, reader, env, process)
            if proc.poll() is not None or not windows(env, window_name):
                return f"the window closed before Enter was asked for (status {proc.poll()})"
            if shown != scenario.shows:
                return f"the window shows {shown!r}, not {scenario.shows!r}"
            press(env, window, "Return")
        try:
            got = proc.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            return "the window stayed after Enter"
        if got != scenario.status:
            return f"exit status {got}, expected {scenario.status}"
        if scenario.holds is not None:
            with open(file, "rb") as written:
                holds = written.read().decode(errors="replace").replace("\r\n", "\n")
            if holds != scenario.holds:
                return f"the file holds {holds!r}, not {scenario.holds!r}"
        return None
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def main():
    reader, command = sys.argv[1], sys.argv[2:]
    title = os.path.basename(command[-1])
    scenarios = SCENARIOS[title.split(".")[0]]
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display)
    # Each window is COLUMNS wide, with 150 lines kept and 25 shown, whatever Wine's default.
    for value, lines in (("ScreenBufferSize", 150), ("WindowSize", 25)):
        subprocess.run(command[:3] + ["reg", "add", r"HKCU\Console", "/v", value, "/t",
                                      "REG_DWORD", "/d", str(lines << 16 | COLUMNS), "/f"],
                       env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
    failures = []
    folder = tempfile.mkdtemp()
    try:
        for scenario in scenarios:
            failure = run(command, reader, env, title, scenario, folder)
            if failure:
                failures.append(f"{scenario.name}: {failure}")
    finally:
        shutil.rmtree(folder)
        # The server of the window's own Wine prefix, which the window's programs started.
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
        xvfb.terminate()
        xvfb.wait()
    for failure in failures:
        print(f"{title}: {failure}", file=sys.stderr)
    print(f"{title}: {len(scenarios)} windows, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
