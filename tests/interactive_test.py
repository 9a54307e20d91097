"""Talks to a program as a person at the console would: types each answer only once the prompt
that asks for it has appeared on the program's standard output. A prompt still held in a buffer
never appears, so a program that does not flush before it reads fails here, by time-out.

    interactive_test.py [--crlf] heapmax|stackmax COMMAND...

--crlf expects the CR LF line ends of text-mode output on Windows.
"""
import os
import subprocess
import sys
import threading
import time

# How long a prompt may take to appear; generous, for slow launchers such as valgrind or Wine.
WAIT_SECONDS = 20.0

# Each step: what the program must have written since the previous answer, then what to type.
# The last step's text is what the program writes after the last answer, up to its end.
DIALOGS = {
    "heapmax": [
        ("nr elem = ", "3\n"), ("v[1] = ", "4\n"), ("v[2] = ", "9\n"), ("v[3] = ", "2\n"),
        ("vector is 4 9 2 \nMax is 9nr elem = ", "2\n"), ("v[1] = ", "5\n"), ("v[2] = ", "1\n"),
        ("vector is 5 1 \nMax is 5nr elem = ", "1\n"), ("v[1] = ", "7\n"),
        ("vector is 7 \nMax is 7", None),
    ],
    "stackmax": [
        ("nr elem = ", "4\n"), ("v[1] = ", "12\n"), ("v[2] = ", "-7\n"), ("v[3] = ", "30\n"),
        ("v[4] = ", "5\n"), ("vector is 12 -7 30 5 \nMax is 30", None),
    ],
}


class Output:
    """Collects what the program writes, as it arrives."""

    def __init__(self, stream):
        self.data = b""
        self.ended = False
        self.changed = threading.Condition()
        threading.Thread(target=self._pump, args=(stream,), daemon=True).start()

    def _pump(self, stream):
        while True:
            chunk = os.read(stream.fileno(), 4096)
            with self.changed:
                if chunk:
                    self.data += chunk
                else:
                    self.ended = True
                self.changed.notify_all()
            if not chunk:
                return

    def wait_for(self, expected, more=0):
        """Waits until expected and more bytes have come, what came departs from expected, the
        output ended, or time ran out."""
        deadline = time.monotonic() + WAIT_SECONDS
        with self.changed:
            while (len(self.data) < len(expected) + more and expected.startswith(self.data)
                   and not self.ended):
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                self.changed.wait(left)
            return self.data


def main():
    args = sys.argv[1:]
    crlf = args[0] == "--crlf"
    if crlf:
        args = args[1:]
    name, command = args[0], args[1:]
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    out = Output(proc.stdout)
    expected = b""
    failure = None
    for text, answer in DIALOGS[name]:
        text = text.replace("\n", "\r\n") if crlf else text
        expected += text.encode()
        got = out.wait_for(expected)
        if got != expected:
            failure = f"waited for {expected!r}\n  got {got!r}"
            break
        if answer is not None:
            proc.stdin.write(answer.encode())
            proc.stdin.flush()
    proc.stdin.close()
    if failure is not None:
        proc.kill()
    try:
        status = proc.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        status = proc.wait()
    err = proc.stderr.read()
    if failure is None:
        rest = out.wait_for(expected, 1)
        if rest != expected:
            failure = f"expected the output to end with {expected!r}\n  got {rest!r}"
        elif status != 0 or err:
            failure = f"expected status 0 and nothing on standard error, got {status}, {err!r}"
    if failure is not None:
        print(f"{name}: {failure}", file=sys.stderr)
        return 1
    print(f"{name}: every prompt appeared before its answer was typed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
