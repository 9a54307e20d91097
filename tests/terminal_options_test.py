"""Checks terminal_test.py's own command line: --help, --list, one scenario by its name, and the
usage line for a command line that it cannot take.

    terminal_options_test.py HEAPMAX STACKMAX
"""
import os
import subprocess
import sys

TERMINAL_TEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "terminal_test.py")


def run(*arguments):
    done = subprocess.run([sys.executable, TERMINAL_TEST, *arguments], capture_output=True,
                          text=True, timeout=60, check=False)
    return done.returncode, done.stdout, done.stderr


def main():
    heapmax, stackmax = sys.argv[1:]
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: expected {wanted!r}, got {got!r}")

    status, out, err = run("--help")
    expect("--help's status and error output", (status, err), (0, ""))
    if "terminal_test.py [--scenario NAME] COMMAND..." not in out or "--list" not in out:
        failures.append(f"--help shows no usage: {out!r}")

    listed = {}
    for name, program in (("heapmax", heapmax), ("stackmax", stackmax)):
        status, out, err = run("--list", program)
        expect(f"--list {name}'s status and error output", (status, err), (0, ""))
        listed[name] = out.splitlines()
        if not listed[name] or len(set(listed[name])) != len(listed[name]):
            failures.append(f"--list {name} gives no names, or a name twice: {out!r}")
    if set(listed["heapmax"]) & set(listed["stackmax"]):
        failures.append("--list gives a scenario for both programs")
    if "bad count asked again" not in listed["stackmax"]:
        failures.append("--list stackmax lacks the scenario that HACKING names")
    status, out, err = run("--list")
    expect("--list's status and error output", (status, err), (0, ""))
    expect("--list of both programs", out.splitlines(),
           [f"heapmax: {name}" for name in listed["heapmax"]] +
           [f"stackmax: {name}" for name in listed["stackmax"]])

    status, out, err = run("--scenario", "bad count asked again", stackmax)
    expect("one scenario by its name", (status, out, err),
           (0, "stackmax: 1 scenario, 0 failed\n", ""))
    status, out, err = run("--scenario", "no such scenario", stackmax)
    expect("a scenario that is not there", (status, out, err),
           (1, "", "stackmax: no scenario named 'no such scenario'\n"))

    for arguments in ([], ["--scenario"], ["--scenario", "bad count asked again"], ["--lits"]):
        status, out, err = run(*arguments)
        expect(f"{arguments}: status, output and the usage line", (status, out, err.split("\n")[0]),
               (2, "", "usage: terminal_test.py [--scenario NAME] COMMAND..."))

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
