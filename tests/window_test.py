"""Runs a Windows program in a console window of its own, as a double-click would start it, and
types at it as a person would: under a virtual X display, started with `start /wait` under Wine,
with the keys sent by xdotool.

    window_test.py COMMAND...

COMMAND starts the program in a window of its own: the Wine launcher, then `start /wait /unix` and
the program; WINEPREFIX names the prefix, whose server the test stops at its end. Each scenario
types a dialog and then checks that the window is still there, asking for Enter, that the next
Enter closes it, and the program's exit status.
"""
import os
import subprocess
import sys
import time

WAIT_SECONDS = 60.0
# How long a window that closes at once would take to go.
SETTLE_SECONDS = 3.0

# Each program's scenarios: the keys pressed (a text is typed), and the status expected.
SCENARIOS = {
    "stackmax": [
        # Ctrl-Z and Enter end the input: the error line stays readable until Enter.
        ("ended by Ctrl-Z and Enter", ["2", "Return", "5", "Return", "ctrl+z", "Return"], 1),
        ("a complete dialog", ["1", "Return", "7", "Return"], 0),
    ],
    "heapmax": [
        ("ended by Ctrl-Z and Enter", ["1 5", "Return", "ctrl+z", "Return"], 1),
        ("three complete dialogs", ["1 5 1 6 1 7", "Return"], 0),
    ],
}
KEYS = {"Return", "ctrl+z"}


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


def run(command, env, title, keys, status):
    """Runs one scenario; gives what went wrong, or None."""
    proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for_window(env, title)
        if window is None:
            return "no window appeared"
        for key in keys:
            press(env, window, key)
        time.sleep(SETTLE_SECONDS)
        if proc.poll() is not None or not windows(env, title):
            return f"the window closed before Enter was asked for (status {proc.poll()})"
        press(env, window, "Return")
        try:
            got = proc.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            return "the window stayed after Enter"
        if got != status:
            return f"exit status {got}, expected {status}"
        return None
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def main():
    command = sys.argv[1:]
    title = os.path.basename(command[-1])
    scenarios = SCENARIOS[title.split(".")[0]]
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display)
    failures = []
    try:
        for name, keys, status in scenarios:
            failure = run(command, env, title, keys, status)
            if failure:
                failures.append(f"{name}: {failure}")
    finally:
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
