"""The screen that a pseudo-terminal's writes make, as a VT100 shows it, for the scripts that type
at a program through one."""
import os
import select

import pyte


class Screen:
    def __init__(self, master, columns, rows):
        self.master, self.data = master, b""
        self.screen = pyte.Screen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)

    def pump(self, timeout=0.0):
        """Feeds the screen what has been written, waiting up to timeout for the first of it."""
        while select.select([self.master], [], [], timeout)[0]:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            self.data += chunk
            self.stream.feed(chunk)
            timeout = 0.0

    def lines(self):
        return [line.rstrip() for line in self.screen.display]
