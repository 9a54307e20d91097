"""Renders the manual page at several widths and checks that each text of the programs that it
quotes stands in it exactly, on one line: no blank stretched by justification, no text broken
across lines.

    manual_test.py MAN PAGE
    manual_test.py --text RENDERED

MAN (man-db's man) renders PAGE in the C locale at widths of 60, 80, 100 and 200 columns, as a
reader's man does; with --text, RENDERED is a page rendered already (the Windows ZIP's
MANUAL.txt).
"""
import os
import re
import subprocess
import sys

WIDTHS = (60, 80, 100, 200)
# Quoted as the page quotes them, or as the lines that DIAGNOSTICS lists.
TEXTS = [
    '"nr elem = "', '"v[1] = "', '"v[2] = "', '"vector is "', '"Max is "',
    '"Press Enter to close this window."',
    "PROG: nr elem must be from 1 to CAP, got N",
    'PROG: WHAT: not an integer: "TOKEN"', 'not an integer: "\\x04"',
    "PROG: WHAT: out of range (-2147483648 to 2147483647)",
    "PROG: WHAT: unexpected end of input",
    "PROG: WHAT: read error: REASON",
    "PROG: out of memory",
    "PROG: write error",
]


def render(man, page, width):
    env = dict(os.environ, LC_ALL="C", MANWIDTH=str(width))
    done = subprocess.run([man, "-P", "cat", "-l", page], capture_output=True, env=env, check=True)
    # Bold and underlined letters, where man leaves them, are each a letter struck over.
    return re.sub(".\b", "", done.stdout.decode("ascii"))


def missing(rendered):
    """The texts that no line of rendered holds exactly."""
    lines = rendered.splitlines()
    return [text for text in TEXTS if not any(text in line for line in lines)]


def main():
    if sys.argv[1] == "--text":
        with open(sys.argv[2], encoding="ascii") as page:
            renderings = {"as rendered": page.read().replace("\r\n", "\n")}
    else:
        man, page = sys.argv[1:3]
        renderings = {f"{width} columns": render(man, page, width) for width in WIDTHS}
    failures = 0
    for name, rendered in renderings.items():
        for text in missing(rendered):
            failures += 1
            print(f"{name}: {text!r} does not stand whole on one line", file=sys.stderr)
    print(f"{len(renderings)} renderings, {failures} texts missing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
