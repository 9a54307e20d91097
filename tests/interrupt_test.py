"""Interrupts a Windows program under Wine while it waits at its first prompt, as Ctrl-C at its
console does: Wine turns SIGINT into a Ctrl-C event. The program must end as Windows ends a console
program on Ctrl-C, with STATUS_CONTROL_C_EXIT (Wine passes on its low byte), and write nothing
more: no end-of-input line. Each run is made twice: with standard input on the console, and with
standard input from a pipe that stays open, standard output and standard error on the console.

Wine makes the terminal a console that the program has to itself, as a window opened from
Explorer is. So two more runs type a whole dialog there: with every stream on it, an Enter typed
with the last answer does not answer the request for Enter, which waits for the next one; with
standard output piped, the program ends without asking.

    interrupt_test.py RUNS COMMAND...
"""
import os
import pty
import select
import signal
import subprocess
import sys
import time
import tty

WAIT_SECONDS = 60.0
CTRL_C_STATUS = 0xC000013A & 0xFF
PROMPT = b"nr elem ="  # the console may draw the blank after it as a cursor move
HOLD = b"Press Enter to close this window."
# How long a program that waits at the request for Enter is watched before the Enter comes.
HOLD_SECONDS = 2.0


def read_some(terminal, timeout):
    if not select.select([terminal], [], [], timeout)[0]:
        return b""
    try:
        return os.read(terminal, 4096)
    except OSError:  # the program's side has closed
        return b""


def interrupt(command, piped):
    """Runs the program once; gives what went wrong, or None."""
    master, slave = pty.openpty()
    reader, writer = os.pipe()
    proc = subprocess.Popen(command, stdin=reader if piped else slave, stdout=slave, stderr=slave)
    os.close(slave)
    os.close(reader)
    shown = b""
    deadline = time.monotonic() + WAIT_SECONDS
    while PROMPT not in shown and time.monotonic() < deadline and proc.poll() is None:
        shown += read_some(master, 0.1)
    time.sleep(0.3)  # the program is waiting for the answer now
    proc.send_signal(signal.SIGINT)
    try:
        status = proc.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return "the program did not end"
    after = read_some(master, 0.5)
    os.close(master)
    os.close(writer)
    if PROMPT not in shown:
        return f"no prompt came: {shown!r}"
    if status != CTRL_C_STATUS or b"input" in after:
        return f"{'input from a pipe: ' if piped else ''}status {status}, then {after!r}"
    return None


# A whole dialog of each program, as typed, and what it writes.
DIALOGS = {
    "heapmax": (b"1 5 1 6 1 7", b"nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = "
                b"vector is 6 \nMax is 6nr elem = v[1] = vector is 7 \nMax is 7"),
    "stackmax": (b"1 7", b"nr elem = v[1] = vector is 7 \nMax is 7"),
}


def watch(stream, proc, until):
    """Collects what stream brings until until is in it or the program has ended."""
    shown = b""
    deadline = time.monotonic() + WAIT_SECONDS
    while until not in shown and time.monotonic() < deadline and proc.poll() is None:
        shown += read_some(stream, 0.1)
    return shown + read_some(stream, 0.1)


def own_console(command, output_piped):
    """Types a whole dialog, its last answer followed by two Enters in one piece, at a console that
    the program has to itself; gives what went wrong, or None."""
    typed, written = DIALOGS[os.path.basename(command[-1]).split(".")[0]]
    master, slave = pty.openpty()
    if output_piped:
        # Wine puts the terminal in raw mode only if it writes to it too, and takes only CR for
        # Enter.
        tty.setraw(slave)
    proc = subprocess.Popen(command, stdin=slave, stdout=subprocess.PIPE if output_piped else slave,
                            stderr=slave)
    os.close(slave)
    output = proc.stdout.fileno() if output_piped else master
    try:
        out = watch(output, proc, PROMPT)
        if PROMPT not in out:
            return f"no prompt came: {out!r}"
        os.write(master, typed + b"\r\r")
        if output_piped:
            shown = watch(master, proc, HOLD)
            if HOLD in shown:
                return f"standard output piped, yet Enter asked for: the console {shown!r}"
            status = proc.wait(WAIT_SECONDS)
            out = (out + proc.stdout.read()).replace(b"\r\n", b"\n")
            if status != 0 or out != written:
                return f"standard output piped: status {status}, {out!r}, the console {shown!r}"
            return None
        shown = watch(master, proc, HOLD)
        time.sleep(HOLD_SECONDS)
        if HOLD not in shown or proc.poll() is not None:
            return f"no wait for Enter: status {proc.poll()}, the console {shown!r}"
        os.write(master, b"\r")
        status = proc.wait(WAIT_SECONDS)
        return None if status == 0 else f"status {status} after Enter"
    except subprocess.TimeoutExpired:
        return "the program did not end"
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        os.close(master)


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    program = os.path.basename(command[-1])
    failures = [failure for piped in (False, True) for failure in
                (interrupt(command, piped) for _ in range(runs)) if failure]
    failures += [failure for piped in (False, True) if (failure := own_console(command, piped))]
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    print(f"{program}: {2 * runs} interrupted, 2 whole dialogs, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
