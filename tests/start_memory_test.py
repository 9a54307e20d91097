"""Starts a program in an address space of 1500 KiB (`ulimit -v 1500`), too little to start at
all, and checks what the manual says of it: a dynamically linked program is stopped by the
system's loader, which writes its own line and gives status 127; a statically linked one is
killed by SIGSEGV before it starts and writes nothing. Either way the program's own lines, which
start with its name, never appear.

    start_memory_test.py static|dynamic PROGRAM
"""
import os
import resource
import signal
import subprocess
import sys

LIMIT_BYTES = 1500 * 1024


def tight_memory():
    resource.setrlimit(resource.RLIMIT_AS, (LIMIT_BYTES, LIMIT_BYTES))


def main():
    linking, program = sys.argv[1:3]
    done = subprocess.run([program], input=b"1 5 1 6 1 7\n", capture_output=True, env={},
                          preexec_fn=tight_memory, timeout=60)
    name = os.path.basename(program).encode() + b": "
    if linking == "static":
        expected = "killed by SIGSEGV, with no output"
        ok = done.returncode == -signal.SIGSEGV and not done.stdout and not done.stderr
    else:
        expected = "status 127 and one line of the loader's"
        lines = done.stderr.splitlines()
        ok = (done.returncode == 127 and not done.stdout and len(lines) == 1
              and b"error while loading shared libraries" in lines[0]
              and not lines[0].startswith(name))
    if not ok:
        print(f"expected {expected}; got status {done.returncode}\nstdout: {done.stdout!r}\n"
              f"stderr: {done.stderr!r}")
        return 1
    print(f"{os.path.basename(program)} under {LIMIT_BYTES // 1024} KiB: {expected}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
