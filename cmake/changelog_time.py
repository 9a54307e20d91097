"""Prints the time of a Debian changelog's newest entry, in seconds since 1970, from the RFC 2822
date on its trailer line (" -- NAME <ADDRESS>  DATE"). The packages take their file times from it,
so that the same sources pack to the same bytes, from a clone or from an export without git.

    changelog_time.py CHANGELOG
"""
import datetime
import email.utils
import re
import sys

# The maintainer and the date are parted by two blanks.
TRAILER = re.compile(r"^ -- .*>  (\S.*)$")


def newest_time(text):
    """The newest entry's time; ValueError if the changelog has no trailer or its date is bad."""
    for line in text.splitlines():
        found = TRAILER.match(line)
        if found:
            try:
                when = email.utils.parsedate_to_datetime(found.group(1))
            except (TypeError, ValueError) as error:
                raise ValueError(f"bad date {found.group(1)!r}") from error
            # The zone -0000 gives no zone at all: it is UTC.
            if when.tzinfo is None:
                when = when.replace(tzinfo=datetime.timezone.utc)
            return int(when.timestamp())
    raise ValueError("no trailer line with a date")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], encoding="utf-8") as changelog:
            print(newest_time(changelog.read()))
    except (OSError, ValueError) as error:
        print(f"{sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
