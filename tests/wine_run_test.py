"""The test launcher tries a start that Wine failed once more, and nothing else.

    wine_run_test.py LAUNCHER PREFIX

LAUNCHER (cmake/wine-run) runs, in place of Wine, a stand-in that fails to start as Wine does for
the first starts that a case says, then reads its standard input and answers on both streams. The
launcher gets PREFIX, the build's Wine prefix with its server up, under a name of the test's own,
so that the retries that it notes beside it are the test's.
"""
import os
import subprocess
import sys
import tempfile

WINE_FAILURE = (b"0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user "
                b"data: c0000018\n")

STAND_IN = """#!/bin/sh
# Counts its starts; the first FAILS of them end as a failed Wine start.
echo start >>"$COUNT"
if [ "$(wc -l <"$COUNT")" -le "$FAILS" ]; then
    printf '%s' "$WINE_FAILURE" >&2
    exit 1
fi
read -r given
printf 'out %s\\n' "$given"
printf "$ERR" >&2
exit "$STATUS"
"""

# name, failed starts, what the program writes to standard error, its status; then the starts
# expected, and the standard error and status that the caller gets.
CASES = [
    ("runs once", 0, "e\\n", 0, 1, b"e\n", 0),
    ("a failed start is tried again", 1, "e\\n", 0, 2, b"e\n", 0),
    ("the retried start's status is the program's", 1, "", 3, 2, b"", 3),
    ("only once", 2, "", 0, 2, WINE_FAILURE, 1),
    ("the program's own status 1 is not retried", 0, "heapmax: x\\n", 1, 1, b"heapmax: x\n", 1),
    ("nor status 1 with nothing written", 0, "", 1, 1, b"", 1),
    # The program's line that starts as Wine's does is the program's.
    ("nor a line like Wine's", 0, "0024:err:virtual:x\\n", 1, 1, b"0024:err:virtual:x\n", 1),
    ("nor Wine's line with more after it", 0, WINE_FAILURE.decode() + "e\\n", 1, 1,
     WINE_FAILURE + b"e\n", 1),
]


def main():
    launcher, prefix = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        stand_in = os.path.join(scratch, "wine")
        with open(stand_in, "w") as script:
            script.write(STAND_IN)
        os.chmod(stand_in, 0o755)
        own_prefix = os.path.join(scratch, "wineprefix")
        os.symlink(os.path.abspath(prefix), own_prefix)
        retries = own_prefix + ".retries"
        for name, fails, err, status, starts, expected_err, expected_status in CASES:
            count = os.path.join(scratch, name.replace(" ", "_") + ".count")
            env = dict(os.environ, COUNT=count, FAILS=str(fails), ERR=err, STATUS=str(status),
                       WINE_FAILURE=WINE_FAILURE.decode())
            if os.path.exists(retries):
                os.remove(retries)
            done = subprocess.run([launcher, own_prefix, stand_in], input=b"answer\n",
                                  capture_output=True, env=env, timeout=60)
            with open(count) as counted:
                got_starts = len(counted.readlines())
            noted = open(retries).readlines() if os.path.exists(retries) else []
            if len(noted) != got_starts - 1:
                failures.append(f"{name}: {got_starts} starts, {len(noted)} retries noted")
            expected_out = b"" if expected_status == 1 and fails == 2 else b"out answer\n"
            got = (got_starts, done.stdout, done.stderr, done.returncode)
            expected = (starts, expected_out, expected_err, expected_status)
            if got != expected:
                failures.append(f"{name}: got {got}, expected {expected}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
