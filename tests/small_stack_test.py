"""Runs a program under a stack limit of 16 KiB, the least that a trivial C++ program of this
toolchain starts with, 20 times, and checks that it writes its whole dialog and exits with 0: the
dialog keeps no large buffer on the stack.

    small_stack_test.py COMMAND...
"""
import os
import resource
import subprocess
import sys

STACK_BYTES = 16 * 1024
RUNS = 20
DIALOGS = {
    "heapmax": (b"1 5 1 6 1 7\n",
                b"nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = vector is 6 \n"
                b"Max is 6nr elem = v[1] = vector is 7 \nMax is 7"),
    "stackmax": (b"3 4 9 2\n", b"nr elem = v[1] = v[2] = v[3] = vector is 4 9 2 \nMax is 9"),
}


def small_stack():
    resource.setrlimit(resource.RLIMIT_STACK, (STACK_BYTES, STACK_BYTES))


def main():
    command = sys.argv[1:]
    typed, expected = DIALOGS[os.path.basename(command[-1])]
    for run in range(1, RUNS + 1):
        done = subprocess.run(command, input=typed, capture_output=True, env={},
                              preexec_fn=small_stack, timeout=60)
        if (done.stdout, done.stderr, done.returncode) != (expected, b"", 0):
            print(f"run {run} of {RUNS}: status {done.returncode}\nstdout: {done.stdout!r}\n"
                  f"stderr: {done.stderr!r}")
            return 1
    print(f"{RUNS} runs under a stack of {STACK_BYTES // 1024} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
