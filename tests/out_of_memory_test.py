"""Runs a program with every C allocation of its process failing in turn, from its start on, and
checks that it never aborts: it runs to its end as usual, or it ends with exactly the line
"PROGRAM: out of memory" and status 1, after some of what it writes when it runs to its end.

    out_of_memory_test.py SHIM COMMAND...

SHIM is the failing_malloc library, put before the program with LD_PRELOAD. For each allocation K
that a run makes, two runs: K and every later allocation failing, and K alone. Standard input is a
file, whose offset must stand right after the last number of the dialogs that ran to their end.
"""
import os
import subprocess
import sys
import tempfile

TYPED = {
    "heapmax": b"3 4 9 2 2 5 1 1 7\n",
    "stackmax": b"4 12 -7 30 5\n",
}
# Where each dialog's last number ends, counted in dialogs that ran to their end.
OFFSETS = {
    "heapmax": [0, 7, 13, 17],
    "stackmax": [0, 12],
}


def run(command, typed, shim, setting):
    """Gives standard output, standard error, the status and the input file's offset at the end."""
    env = dict(os.environ, LD_PRELOAD=shim, FAILING_MALLOC=setting)
    with tempfile.TemporaryFile() as given:
        given.write(typed)
        given.seek(0)
        done = subprocess.run(command, stdin=given, capture_output=True, env=env, timeout=60)
        offset = given.tell()
    return done.stdout, done.stderr, done.returncode, offset


def main():
    shim, command = sys.argv[1], sys.argv[2:]
    program = os.path.basename(command[-1])
    typed = TYPED[program]
    with tempfile.TemporaryDirectory() as work:
        count_file = os.path.join(work, "count")
        full, err, status, _ = run(command, typed, shim, "count:" + count_file)
        with open(count_file) as counted:
            made = int(counted.read())
    if status != 0 or err:
        print(f"{program}: without failures: status {status}, {err!r}", file=sys.stderr)
        return 1
    failures = []
    line = f"{program}: out of memory\n".encode()
    for k in range(1, made + 1):
        for setting in (f"from:{k}", f"only:{k}"):
            out, err, status, offset = run(command, typed, shim, setting)
            ran_to_end = (out, err, status) == (full, b"", 0)
            ran_out = status == 1 and err == line and full.startswith(out)
            taken = OFFSETS[program][out.count(b"Max is")]
            if not (ran_to_end or ran_out) or offset != taken:
                failures.append(f"{setting} of {made}: status {status}, {err!r}, {out!r}, "
                                f"input left at {offset}, not {taken}")
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    print(f"{program}: {made} allocations, each failing from there on and alone: "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
