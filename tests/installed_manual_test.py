"""Installs a build into a private prefix, as the README's install from a source build does, and
checks that man finds the manual page by the name in its title (`man consolemax`) and by each
program's name, all three showing the one page.

    installed_manual_test.py CMAKE MAN BUILD WORK

WORK, a folder in the build tree, holds the install while the test runs and is removed after.
"""
import os
import re
import shutil
import subprocess
import sys

NAMES = ("consolemax", "heapmax", "stackmax")


def main():
    cmake, man, build, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    try:
        # The component's own manifest: the build's install_manifest.txt, which the README's
        # removal reads, stays as a real install left it.
        subprocess.run([cmake, "--install", build, "--prefix", work, "--component", "Unspecified"],
                       check=True, stdout=subprocess.DEVNULL)
        manpath = os.path.join(work, "share", "man")
        env = dict(os.environ, LC_ALL="C", MANWIDTH="80")
        failures = []
        pages = {}
        for name in NAMES:
            done = subprocess.run([man, "-M", manpath, "-P", "cat", name], capture_output=True,
                                  env=env, check=False)
            if done.returncode != 0:
                failures.append(f"man {name}: status {done.returncode}: {done.stderr!r}")
                continue
            pages[name] = re.sub(".\b", "", done.stdout.decode("ascii"))
        if pages:
            title = re.match(r"\s*(\S+)\(1\)", next(iter(pages.values())))
            if not title or title.group(1).lower() not in NAMES[:1]:
                failures.append(f"the page's title is not CONSOLEMAX(1): {title and title[0]!r}")
            if "heapmax, stackmax" not in next(iter(pages.values())):
                failures.append("the page's NAME names no program")
            if len(set(pages.values())) != 1:
                failures.append(f"the names show different pages: {sorted(pages)}")
        for failure in failures:
            print(failure, file=sys.stderr)
        print(f"{len(pages)} of {len(NAMES)} names found by man, {len(failures)} failures")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
