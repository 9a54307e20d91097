"""Interrupts a Windows program under Wine while it waits at its first prompt, as Ctrl-C at its
console does: Wine turns SIGINT into a Ctrl-C event. The program must end as Windows ends a console
program on Ctrl-C, with STATUS_CONTROL_C_EXIT (Wine passes on its low byte), and write nothing
more: no end-of-input line. Each run is made twice: with standard input on the console, and with
standard input from a pipe that stays open, standard output and standard error on the console.

    interrupt_test.py RUNS COMMAND...
"""
import os
import pty
import select
import signal
import subprocess
import sys
import time

WAIT_SECONDS = 60.0
CTRL_C_STATUS = 0xC000013A & 0xFF
PROMPT = b"nr elem ="  # the console may draw the blank after it as a cursor move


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


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    program = os.path.basename(command[-1])
    failures = [failure for piped in (False, True) for failure in
                (interrupt(command, piped) for _ in range(runs)) if failure]
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    print(f"{program}: {2 * runs} interrupted, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
