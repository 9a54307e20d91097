"""Checks the reader of a changelog's newest time, which the packages' file times come from: the
newest entry's trailer counts, its zone is applied, a changelog without a readable date fails
(rather than letting the time of packing in), and the project's CHANGELOG reads as dpkg reads it,
where dpkg-parsechangelog is there.

    changelog_time_test.py READER CHANGELOG
"""
import calendar
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

ENTRY = """consolemax ({version}) unstable; urgency=medium

  * A change.

 -- The consolemax project <maintainer@consolemax.invalid>  {date}

"""


def changelog(*dates):
    return "".join(ENTRY.format(version=f"1.0.{len(dates) - i}", date=date)
                   for i, date in enumerate(dates))


def utc(*fields):
    return calendar.timegm(fields + (0,) * (6 - len(fields)))


# Each changelog with its newest time in seconds since 1970.
GOOD = [
    (changelog("Sat, 26 Dec 2026 12:00:00 +0000"), utc(2026, 12, 26, 12)),
    (changelog("Sat, 26 Dec 2026 13:30:00 +0130"), utc(2026, 12, 26, 12)),
    (changelog("Fri, 25 Dec 2026 20:00:00 -0500"), utc(2026, 12, 26, 1)),
    (changelog("Thu, 01 Jan 1970 00:00:42 -0000"), 42),
    (changelog("Wed, 23 Dec 2026 18:00:00 +0000", "Wed, 23 Dec 2026 08:42:55 +0000"),
     utc(2026, 12, 23, 18)),
]
BAD = [
    ("no trailer", "consolemax (1.0.0) unstable; urgency=medium\n\n  * A change.\n"),
    ("a date that is none", changelog("yesterday")),
    ("an empty date", ENTRY.format(version="1.0.0", date="").rstrip() + "\n"),
]


def main():
    reader_path, project_changelog = sys.argv[1:3]
    found = importlib.util.spec_from_file_location("changelog_time", reader_path)
    reader = importlib.util.module_from_spec(found)
    found.loader.exec_module(reader)
    passed = failed = 0

    def check(ok, what):
        nonlocal passed, failed
        if ok:
            passed += 1
        else:
            failed += 1
            print(f"FAILED: {what}", file=sys.stderr)

    for text, expected in GOOD:
        got = reader.newest_time(text)
        check(got == expected, f"{text.splitlines()[4]!r} gave {got}, not {expected}")

    work = tempfile.mkdtemp()
    try:
        for name, text in BAD:
            path = os.path.join(work, "CHANGELOG")
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
            done = subprocess.run([sys.executable, reader_path, path], capture_output=True,
                                  text=True, check=False)
            check(done.returncode == 1 and not done.stdout and path in done.stderr,
                  f"{name}: status {done.returncode}, output {done.stdout!r}, {done.stderr!r}")
    finally:
        shutil.rmtree(work)

    done = subprocess.run([sys.executable, reader_path, project_changelog], capture_output=True,
                          text=True, check=False)
    check(done.returncode == 0 and done.stdout.strip().isdigit(),
          f"the project's CHANGELOG: status {done.returncode}, {done.stdout!r} {done.stderr!r}")
    dpkg = shutil.which("dpkg-parsechangelog")
    if dpkg:
        expected = subprocess.run([dpkg, "-l", project_changelog, "-S", "Timestamp"],
                                  capture_output=True, text=True, check=True).stdout.strip()
        check(done.stdout.strip() == expected,
              f"the project's CHANGELOG gave {done.stdout.strip()}, dpkg {expected}")
    else:
        print("dpkg-parsechangelog is missing: the project's CHANGELOG is not compared with it")

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
