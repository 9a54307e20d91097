"""Runs one case of the dialog table against a built program and fails on any difference.

    run_dialog.py TABLE NAME [--crlf] COMMAND...

COMMAND runs the program, through a launcher (valgrind, an emulator) where one is given; --crlf
turns each expected LF into CR LF, as Windows writes line ends. Except on Windows, standard error is
a socket that keeps each write apart, so that each error line must come in one write.
"""
import json
import os
import socket
import subprocess
import sys
import tempfile


def main():
    table, name, *command = sys.argv[1:]
    crlf = command[:1] == ["--crlf"]
    command = command[1:] if crlf else command
    case = next(case for case in json.load(open(table))["cases"] if case["name"] == name)
    expected = {stream: case[stream].encode() for stream in ("stdout", "stderr")}
    if crlf:
        expected = {stream: text.replace(b"\n", b"\r\n") for stream, text in expected.items()}
    command = command + case.get("args", [])
    with tempfile.TemporaryFile() as given:
        given.write(case.get("stdin", "").encode())
        given.seek(0)
        # os.open, since a folder cannot be opened as a Python file.
        stdin = os.open(case["stdin_file"], os.O_RDONLY) if "stdin_file" in case else given
        stdout = open(case["stdout_file"], "wb") if "stdout_file" in case else subprocess.PIPE
        # A standard input that is not even open: the shell closes it for the program.
        if case.get("stdin_closed"):
            command = ["/bin/sh", "-c", 'exec "$@" 0<&-', "sh"] + command
        # Under Wine a socket is no file that a Windows program can write to.
        ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET) if not crlf \
            else (None, None)
        done = subprocess.run(command, stdin=stdin, stdout=stdout,
                              stderr=theirs if theirs else subprocess.PIPE, timeout=120)
    writes = []
    if ours:
        theirs.close()
        ours.settimeout(120)
        for write in iter(lambda: ours.recv(65536), b""):
            writes.append(write)
        ours.close()
    got = {"stdout": done.stdout or b"", "stderr": b"".join(writes) if ours else done.stderr}
    if "stdout_file" in case:
        expected["stdout"] = b""
    failures = [f"{stream} differs\n  expected {expected[stream]!r}\n  got      {got[stream]!r}"
                for stream in ("stdout", "stderr") if got[stream] != expected[stream]]
    if any(write.count(b"\n") != 1 or not write.endswith(b"\n") for write in writes):
        failures.append(f"standard error: each line in one write, got {writes!r}")
    if done.returncode != case["status"]:
        failures.append(f"exit status: expected {case['status']}, got {done.returncode}")
    for failure in failures:
        print(f"{name}: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
