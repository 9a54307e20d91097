"""Gives a program standard inputs whose reads fail in the middle of a dialog, and checks that each
failure is reported as a read error with the system's reason, whatever the C++ library.

    failed_read_test.py COMMAND...

- a non-blocking pipe that runs dry in the middle of a number (EAGAIN);
- a TCP connection that its peer resets after the first answers (ECONNRESET).
"""
import errno
import fcntl
import os
import socket
import struct
import subprocess
import sys
import time

WAIT_SECONDS = 20.0


def read_until(proc, text):
    """What the program writes to standard output until text ends it (or the output ends)."""
    shown = b""
    deadline = time.monotonic() + WAIT_SECONDS
    while not shown.endswith(text) and time.monotonic() < deadline:
        chunk = os.read(proc.stdout.fileno(), 64)
        if not chunk:
            break
        shown += chunk
    return shown


def run_nonblocking(command):
    """The number 12 arrives in two writes, over a pipe set non-blocking: the rest of it only once
    the program has asked for it and found the pipe empty."""
    read_end, write_end = os.pipe()
    flags = fcntl.fcntl(read_end, fcntl.F_GETFL)
    fcntl.fcntl(read_end, fcntl.F_SETFL, flags | os.O_NONBLOCK)
    # Written before the program starts, or its first read could find the pipe empty.
    os.write(write_end, b"2 1 1")
    proc = subprocess.Popen(command, stdin=read_end, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    os.close(read_end)
    shown = read_until(proc, b"v[2] = ")
    time.sleep(0.5)
    try:
        os.write(write_end, b"2\n")
    except BrokenPipeError:
        pass
    os.close(write_end)
    out, err = proc.communicate(timeout=WAIT_SECONDS)
    return shown + out, err, proc.returncode


def run_reset(command):
    """The first answers arrive over a TCP connection, which the peer then resets."""
    with socket.create_server(("127.0.0.1", 0)) as server:
        peer = socket.create_connection(server.getsockname())
        accepted, _ = server.accept()
    proc = subprocess.Popen(command, stdin=accepted, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    accepted.close()
    peer.sendall(b"2 1 ")
    # Once the second prompt shows, the program waits for its answer: then the reset comes.
    shown = read_until(proc, b"v[2] = ")
    peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    peer.close()
    out, err = proc.communicate(timeout=WAIT_SECONDS)
    return shown + out, err, proc.returncode


CASES = [
    ("a non-blocking pipe that runs dry in a number", run_nonblocking, b"nr elem = v[1] = v[2] = ",
     "v[2]: read error: " + os.strerror(errno.EAGAIN)),
    ("a connection reset by its peer", run_reset, b"nr elem = v[1] = v[2] = ",
     "v[2]: read error: " + os.strerror(errno.ECONNRESET)),
]


def main():
    command = sys.argv[1:]
    program = os.path.basename(command[-1])
    failures = 0
    for name, runner, stdout, line in CASES:
        expected = (stdout, f"{program}: {line}\n".encode(), 1)
        got = runner(command)
        if got != expected:
            failures += 1
            print(f"{program}: {name}\n  expected {expected!r}\n  got      {got!r}", file=sys.stderr)
    print(f"{program}: {len(CASES)} failed reads, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
