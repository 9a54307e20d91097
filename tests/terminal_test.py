"""Talks to a program through a pseudo-terminal, as a person at a terminal would, and checks the
screen that the person sees and what went elsewhere.

    terminal_test.py [--scenario NAME] COMMAND...
    terminal_test.py --list [COMMAND...]

COMMAND's last word names the program, heapmax or stackmax. With --scenario, only the scenario of
that name runs (for example "bad count asked again"); --list prints the names of the program's
scenarios, or of both programs' if no command is given, and runs none.

Standard input is the terminal, or a pipe that holds a scenario's text. A scenario puts standard output and standard error on the
terminal or on pipes (as `> out.txt` or `2> err.txt` would put them elsewhere), types each answer
only once the prompt that asks for it has appeared, or types ahead before the program starts
(as pasted lines, or as a shell in raw mode leaves them), and then compares the whole screen (the
echoed typing, the prompts and the error lines that reach it), the bytes that went to each pipe,
the exit status, and what the program left in the terminal's queue for the shell that reads it
next. A scenario may also type nothing for a while, watching that the program neither ends, nor
writes, nor reads again and again meanwhile, or hang up the terminal.
"""
import errno
import fcntl
import os
import pty
import select
import struct
import subprocess
import sys
import termios
import time
import tty

# How long a prompt may take to appear; generous, for slow launchers such as valgrind.
WAIT_SECONDS = 20.0

EOF_KEY = "\x04"  # Ctrl-D
ERASE_KEY = "\x7f"  # Backspace, which the terminal echoes as a step back over a blank

# Reads that a program may make while nobody types: a few that time out, but no loop.
MOST_READS_IN_PAUSE = 10


class Pause:
    """A step that types nothing for seconds."""

    def __init__(self, seconds):
        self.seconds = seconds


HANG_UP = object()  # a step that closes the terminal's other side, as a closed window does

SCREEN = "screen"  # a stream on the terminal
PIPE = "pipe"  # a stream sent elsewhere
OTHER_TERMINAL = "other terminal"  # a stream on a terminal that no typing reaches


class Scenario:
    """program: the program's name. streams: where standard output and standard error go.
    ahead: typed before the program starts; raw_ahead types it while the terminal is in raw mode,
    as type-ahead arrives while a shell still holds the terminal. noncanonical: the terminal is in
    non-canonical mode (stty -icanon) from the start, each read bringing what has arrived; timeout:
    it is, with min 0 and time TIMEOUT (stty -icanon min 0 time TIMEOUT, in tenths of a second), so
    that a read with nothing typed brings nothing after that time; keep_cr: it passes a typed CR on
    as it is (stty -icrnl); echo: the terminal echoes typing (unless stty -echo); piped: standard
    input is a pipe that holds this text instead; nonblocking: the terminal is set non-blocking, as
    another program at it may leave it, so that a read with nothing typed fails. steps: what must
    have appeared on standard output since the last step, then what is typed, a Pause or HANG_UP.
    screen, stdout, stderr: what the screen shows and what each pipe holds at the end (None for a
    stream on the screen). left: what waits in the terminal's queue once the program has ended."""

    def __init__(self, name, program, steps, screen, status, stdout=None, stderr=None,
                 streams=(SCREEN, SCREEN), ahead="", raw_ahead=False, left="", noncanonical=False,
                 keep_cr=False, timeout=None, echo=True, piped=None, nonblocking=False):
        self.name, self.program, self.steps, self.screen = name, program, steps, screen
        self.status, self.stdout, self.stderr = status, stdout, stderr
        self.streams, self.ahead, self.raw_ahead = streams, ahead, raw_ahead
        self.left, self.keep_cr, self.timeout = left, keep_cr, timeout
        self.noncanonical = noncanonical or timeout is not None
        self.echo, self.piped, self.nonblocking = echo, piped, nonblocking


ON_PIPES = (PIPE, PIPE)
STDOUT_AWAY = (PIPE, SCREEN)  # heapmax > out.txt
STDERR_AWAY = (SCREEN, PIPE)  # heapmax 2> err.txt

SCENARIOS = [
    Scenario("a valid dialog writes what a piped one does", "stackmax",
             [("nr elem = ", "4\n"), ("v[1] = ", "12\n"), ("v[2] = ", "-7\n"),
              ("v[3] = ", "30\n"), ("v[4] = ", "5\n")],
             "nr elem = 4\nv[1] = 12\nv[2] = -7\nv[3] = 30\nv[4] = 5\nvector is 12 -7 30 5 \n"
             "Max is 30", 0),
    Scenario("a typo corrected with Backspace before Enter", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "9x" + ERASE_KEY + "\n"), ("v[2] = ", "5\n")],
             "nr elem = 2\nv[1] = 9x\b \b\nv[2] = 5\nvector is 9 5 \nMax is 9", 0),
    Scenario("bad count asked again", "stackmax",
             [("nr elem = ", "x\n"), ("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", "5\n")],
             'nr elem = x\nstackmax: nr elem: not an integer: "x"\nnr elem = 2\nv[1] = 4\nv[2] = 5\n'
             "vector is 4 5 \nMax is 5", 0),
    Scenario("bad element in a line of several", "stackmax",
             [("nr elem = ", "3\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = ", "5\n"),
              ("v[3] = ", "6\n")],
             'nr elem = 3\nv[1] = 4 x 6\nv[2] = \nstackmax: v[2]: not an integer: "x"\nv[2] = 5\n'
             "v[3] = 6\nvector is 4 5 6 \nMax is 6", 0),
    Scenario("bad element in a line of several, through pipes", "stackmax",
             [("nr elem = ", "3\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = ", "5\n"),
              ("v[3] = ", "6\n")],
             "3\n4 x 6\n5\n6\n", 0,
             stdout="nr elem = v[1] = v[2] = v[2] = v[3] = vector is 4 5 6 \nMax is 6",
             stderr='stackmax: v[2]: not an integer: "x"\n', streams=ON_PIPES),
    Scenario("token glued to a number refused whole", "stackmax",
             [("nr elem = ", "12abc\n"), ("nr elem = ", "1\n"), ("v[1] = ", "3.5\n"),
              ("v[1] = ", "007x\n"), ("v[1] = ", "-7\n")],
             'nr elem = 12abc\nstackmax: nr elem: not an integer: "12abc"\nnr elem = 1\n'
             'v[1] = 3.5\nstackmax: v[1]: not an integer: "3.5"\n'
             'v[1] = 007x\nstackmax: v[1]: not an integer: "007x"\nv[1] = -7\nvector is -7 \n'
             "Max is -7", 0),
    Scenario("Ctrl-D at a prompt ends at once", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", EOF_KEY)],
             "nr elem = 2\nv[1] = 4\nv[2] = \nstackmax: v[2]: unexpected end of input\n", 1),
    Scenario("Ctrl-D at a prompt, through pipes", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "4\n"), ("v[2] = ", EOF_KEY)],
             "2\n4\n", 1, stdout="nr elem = v[1] = v[2] = ",
             stderr="stackmax: v[2]: unexpected end of input\n", streams=ON_PIPES),
    # With both streams elsewhere nothing of the program's is on the screen: the typing that
    # Ctrl-D cut short stays the last thing there, with no line end after it.
    Scenario("Ctrl-D after the last number, through pipes", "stackmax",
             [("nr elem = ", "1 5" + EOF_KEY + EOF_KEY)],
             "1 5", 0, stdout="nr elem = v[1] = vector is 5 \nMax is 5", stderr="",
             streams=ON_PIPES),
    Scenario("count out of capacity asked again, then the three runs", "heapmax",
             [("nr elem = ", "11\n"), ("nr elem = ", "3\n"), ("v[1] = ", "4\n"),
              ("v[2] = ", "9\n"), ("v[3] = ", "2\n"), ("nr elem = ", "2 5 1\n"),
              ("nr elem = ", "1\n"), ("v[1] = ", "7\n")],
             "nr elem = 11\nheapmax: nr elem must be from 1 to 10, got 11\nnr elem = 3\nv[1] = 4\n"
             "v[2] = 9\nv[3] = 2\nvector is 4 9 2 \nMax is 9nr elem = 2 5 1\nv[1] = v[2] = "
             "vector is 5 1 \nMax is 5nr elem = 1\nv[1] = 7\nvector is 7 \nMax is 7", 0),
    # Typed ahead: the terminal echoed it before the program wrote anything.
    Scenario("lines pasted before the program starts, one of them a typo", "stackmax",
             [("Max is 5", None)],
             '5\n1\n2\nx\n3\n4\n5\nnr elem = v[1] = v[2] = v[3] = \n'
             'stackmax: v[3]: not an integer: "x"\nv[3] = v[4] = v[5] = vector is 1 2 3 4 5 \n'
             "Max is 5", 0, ahead="5\n1\n2\nx\n3\n4\n5\n"),
    Scenario("lines pasted at the first prompt, one of them a typo", "stackmax",
             [("nr elem = ", "5\n1\n2\nx\n3\n4\n5\n")],
             'nr elem = 5\n1\n2\nx\n3\n4\n5\nv[1] = v[2] = v[3] = \n'
             'stackmax: v[3]: not an integer: "x"\nv[3] = v[4] = v[5] = vector is 1 2 3 4 5 \n'
             "Max is 5", 0),
    # A last pasted line without its line end is not handed over in canonical mode, so the
    # program cannot see it on the screen; the manual's example.
    Scenario("a last pasted line without its line end", "heapmax",
             [("nr elem = ", "x\n3 4"), ('"x"\nnr elem = ', EOF_KEY + EOF_KEY)],
             'nr elem = x\n3 4heapmax: nr elem: not an integer: "x"\nnr elem = \nv[1] = v[2] = \n'
             "heapmax: v[2]: unexpected end of input\n", 1),
    Scenario("a count above the capacity pasted with the rest", "heapmax",
             [("Max is 7", None)],
             "11\n1\n5\n1\n6\n1\n7\nnr elem = \nheapmax: nr elem must be from 1 to 10, got 11\n"
             "nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = vector is 6 \nMax is 6"
             "nr elem = v[1] = vector is 7 \nMax is 7", 0, ahead="11\n1\n5\n1\n6\n1\n7\n"),
    Scenario("type-ahead with CR line ends, from a terminal in raw mode", "stackmax",
             [("Max is 200", None)],
             'nr elem = v[1] = v[2] = \nstackmax: v[2]: not an integer: "x"\nv[2] = v[3] = '
             "vector is 4 5 200 \nMax is 200", 0, ahead="3\r4\rx\r5\r200\r", raw_ahead=True),
    Scenario("an empty line asks again", "stackmax",
             [("nr elem = ", "\n"), ("nr elem = ", "2\n"), ("v[1] = ", "   \n"),
              ("v[1] = ", "4\n"), ("v[2] = ", "5\n")],
             "nr elem = \nnr elem = 2\nv[1] =    \nv[1] = 4\nv[2] = 5\nvector is 4 5 \nMax is 5", 0),
    # In canonical mode Ctrl-D hands over what was typed: a bad answer that it cuts short is
    # refused at once, its token and its line ending there; the next line is the prompt's again.
    Scenario("a token cut short by Ctrl-D, then the end", "stackmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "ab" + EOF_KEY), ("ab", EOF_KEY)],
             'nr elem = 1\nv[1] = ab\nstackmax: v[1]: not an integer: "ab"\nv[1] = \n'
             "stackmax: v[1]: unexpected end of input\n", 1),
    Scenario("a bad answer cut short by Ctrl-D takes no next line", "heapmax",
             [("nr elem = ", "3 x " + EOF_KEY),
              ('v[1] = \nheapmax: v[1]: not an integer: "x"\nv[1] = ', "4\n"), ("v[2] = ", "9\n"),
              ("v[3] = ", "2\n"), ("nr elem = ", EOF_KEY)],
             'nr elem = 3 x \nv[1] = \nheapmax: v[1]: not an integer: "x"\nv[1] = 4\nv[2] = 9\n'
             "v[3] = 2\nvector is 4 9 2 \nMax is 9nr elem = \n"
             "heapmax: nr elem: unexpected end of input\n", 1),
    Scenario("a bad token cut short by Ctrl-D ends there", "stackmax",
             [("nr elem = ", "1 x" + EOF_KEY),
              ('v[1] = \nstackmax: v[1]: not an integer: "x"\nv[1] = ', "4\n")],
             'nr elem = 1 x\nv[1] = \nstackmax: v[1]: not an integer: "x"\nv[1] = 4\n'
             "vector is 4 \nMax is 4", 0),
    Scenario("an answer after a bad one, cut short by Ctrl-D, is dropped with it", "stackmax",
             [("nr elem = ", "2 x 4" + EOF_KEY),
              ('v[1] = \nstackmax: v[1]: not an integer: "x"\nv[1] = ', "5\n"), ("v[2] = ", "6\n")],
             'nr elem = 2 x 4\nv[1] = \nstackmax: v[1]: not an integer: "x"\nv[1] = 5\nv[2] = 6\n'
             "vector is 5 6 \nMax is 6", 0),
    Scenario("a count out of capacity cut short by Ctrl-D, standard error elsewhere", "stackmax",
             [("nr elem = ", "0 " + EOF_KEY), ("\nnr elem = ", "1 5\n")],
             "nr elem = 0 \nnr elem = 1 5\nv[1] = vector is 5 \nMax is 5", 0,
             stderr="stackmax: nr elem must be from 1 to 100, got 0\n", streams=STDERR_AWAY),
    # After stty -icanon, typing with no line end is a person still typing: the rest of a refused
    # line is dropped up to its line end.
    Scenario("the rest of a refused line typed in two parts, non-canonical", "stackmax",
             [("nr elem = ", "2 x "), ("v[1] = ", "4\r"),
              ('stackmax: v[1]: not an integer: "x"\nv[1] = ', "5\r"), ("v[2] = ", "6\r")],
             'nr elem = 2 x \nv[1] = 4\nstackmax: v[1]: not an integer: "x"\nv[1] = 5\nv[2] = 6\n'
             "vector is 5 6 \nMax is 6", 0, noncanonical=True),
    # Standard output sent to a file: the screen shows the typing and the error lines, no blank.
    Scenario("standard output elsewhere", "heapmax",
             [("nr elem = ", "x\n"), ("nr elem = ", "1\n"), ("v[1] = ", "y 5\n"),
              ("v[1] = ", "5\n"), ("nr elem = ", EOF_KEY)],
             'x\nheapmax: nr elem: not an integer: "x"\n1\ny 5\nheapmax: v[1]: not an integer: "y"\n'
             "5\nheapmax: nr elem: unexpected end of input\n", 1,
             stdout="nr elem = nr elem = v[1] = v[1] = vector is 5 \nMax is 5nr elem = ",
             streams=STDOUT_AWAY),
    # Standard error sent to a file: no empty line in it, and the screen's lines still end.
    Scenario("standard error elsewhere", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "1 x\n"), ("v[2] = ", "5\n")],
             "nr elem = 2\nv[1] = 1 x\nv[2] = \nv[2] = 5\nvector is 1 5 \nMax is 5", 0,
             stderr='stackmax: v[2]: not an integer: "x"\n', streams=STDERR_AWAY),
    Scenario("standard error elsewhere, ended by Ctrl-D", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", EOF_KEY)],
             "nr elem = 2\nv[1] = \n", 1, stderr="stackmax: v[1]: unexpected end of input\n",
             streams=STDERR_AWAY),
    # Another terminal is no screen of the typing: it gets what a pipe gets.
    Scenario("standard output on another terminal", "stackmax",
             [("nr elem = ", "3\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = v[2] = ", "5\n"),
              ("v[3] = ", "6\n")],
             '3\n4 x 6\nstackmax: v[2]: not an integer: "x"\n5\n6\n', 0,
             stdout="nr elem = v[1] = v[2] = v[2] = v[3] = vector is 4 5 6 \nMax is 6",
             streams=(OTHER_TERMINAL, SCREEN)),
    # The rest of the last line that a program reads goes with it; the lines after it stay.
    Scenario("answers past the last one on its line go with the program", "stackmax",
             [("nr elem = ", "3 4 9 2 7 8\n")],
             "nr elem = 3 4 9 2 7 8\nv[1] = v[2] = v[3] = vector is 4 9 2 \nMax is 9", 0),
    Scenario("a command on the last line goes too, the next line stays", "heapmax",
             [("nr elem = ", "1 5 1 6 1 7 rm -rf x\nls\n")],
             "nr elem = 1 5 1 6 1 7 rm -rf x\nls\nv[1] = vector is 5 \nMax is 5nr elem = v[1] = "
             "vector is 6 \nMax is 6nr elem = v[1] = vector is 7 \nMax is 7", 0, left="ls\n"),
    Scenario("a Tab after the last answer", "stackmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "8\t\n")],
             "nr elem = 1\nv[1] = 8\t\nvector is 8 \nMax is 8", 0),
    Scenario("the rest of a refused line ended by Ctrl-D", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "4 x 6\n"), ("v[2] = ", EOF_KEY)],
             'nr elem = 2\nv[1] = 4 x 6\nv[2] = \nstackmax: v[2]: not an integer: "x"\nv[2] = \n'
             "stackmax: v[2]: unexpected end of input\n", 1),
    # The LF after the last CR stays: read one byte per read, the program cannot see that it is
    # one without taking it.
    Scenario("type-ahead with CR LF line ends, from a terminal in raw mode", "stackmax",
             [("Max is 5", None)],
             "nr elem = v[1] = v[2] = vector is 4 5 \nMax is 5", 0, ahead="2\r\n4\r\n5\r\n",
             raw_ahead=True, left="\n"),
    # An empty line pasted with the answers asks nothing again, also as the paste's last line.
    Scenario("an empty line pasted last", "stackmax",
             [("nr elem = ", "2\n5\n\n"), ("v[2] = ", "6\n")],
             "nr elem = 2\n5\n\nv[1] = v[2] = 6\nvector is 5 6 \nMax is 6", 0),
    # Pasted CR LF line ends arrive as two line ends each: the empty lines ask nothing again.
    # The last one stays: the program cannot look at a line that it has not begun without
    # taking it.
    Scenario("lines with CR LF ends pasted at the first prompt", "stackmax",
             [("nr elem = ", "3\r\n4\r\n9\r\n2\r\n")],
             "nr elem = 3\n\n4\n\n9\n\n2\n\nv[1] = v[2] = v[3] = vector is 4 9 2 \nMax is 9", 0,
             left="\n"),
    # Ctrl-D after a number ends its line without a line end: what comes next starts its own.
    Scenario("Ctrl-D after the last number", "stackmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "5" + EOF_KEY), ("5", EOF_KEY)],
             "nr elem = 1\nv[1] = 5\nvector is 5 \nMax is 5", 0),
    Scenario("Ctrl-D after a number with more to come", "stackmax",
             [("nr elem = ", "2\n"), ("v[1] = ", "5" + EOF_KEY), ("5", EOF_KEY)],
             "nr elem = 2\nv[1] = 5\nv[2] = \nstackmax: v[2]: unexpected end of input\n", 1),
    Scenario("Ctrl-D after the first run's last number", "heapmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "5" + EOF_KEY), ("5", EOF_KEY)],
             "nr elem = 1\nv[1] = 5\nvector is 5 \nMax is 5nr elem = \n"
             "heapmax: nr elem: unexpected end of input\n", 1),
    # Lines that arrive in one burst, typed ahead in raw mode or after stty -icanon: the program
    # takes those it reads and the rest of the last one's line, and the shell gets the others.
    Scenario("two lines typed ahead in raw mode in one burst", "heapmax",
             [("Max is 7", None)],
             "nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = vector is 6 \nMax is 6"
             "nr elem = v[1] = vector is 7 \nMax is 7", 0,
             ahead="1 5 1 6 1 7 echo LEAK\recho NEXT\r", raw_ahead=True, left="echo NEXT\r"),
    Scenario("lines typed ahead at a terminal in non-canonical mode", "stackmax",
             [("Max is 5", None)],
             "1^J5^JNEXT^Jnr elem = v[1] = vector is 5 \nMax is 5", 0, ahead="1\n5\nNEXT\n",
             noncanonical=True, left="NEXT\n"),
    # Keys typed one at a time after stty -icanon: the program ends with its last answer, and what
    # is typed after it on the same line is the shell's; the manual's example.
    Scenario("typing after the last answer, non-canonical", "heapmax",
             [("nr elem = ", "1 "), ("v[1] = ", "5 "), ("nr elem = ", "1 "), ("v[1] = ", "6 "),
              ("nr elem = ", "1 "), ("v[1] = ", "7 "), ("Max is 7", "echo LEAK")],
             "nr elem = 1 \nv[1] = 5 \nvector is 5 \nMax is 5nr elem = 1 \nv[1] = 6 \n"
             "vector is 6 \nMax is 6nr elem = 1 \nv[1] = 7 \nvector is 7 \nMax is 7echo LEAK", 0,
             noncanonical=True, left="echo LEAK"),
    # Typing that Ctrl-D cuts short, whatever it holds: what the program writes next starts a
    # screen line of its own, once.
    Scenario("Ctrl-D after two numbers typed on the count's line", "stackmax",
             [("nr elem = ", "1 5" + EOF_KEY + EOF_KEY)],
             "nr elem = 1 5\nv[1] = vector is 5 \nMax is 5", 0),
    Scenario("Ctrl-D after a number and a blank", "stackmax",
             [("nr elem = ", "1 " + EOF_KEY + EOF_KEY)],
             "nr elem = 1 \nv[1] = \nstackmax: v[1]: unexpected end of input\n", 1),
    Scenario("Ctrl-D after a whole dialog on the count's line", "stackmax",
             [("nr elem = ", "3 -5 26 22" + EOF_KEY + EOF_KEY)],
             "nr elem = 3 -5 26 22\nv[1] = v[2] = v[3] = vector is -5 26 22 \nMax is 26", 0),
    Scenario("Ctrl-D after the last number, standard output elsewhere", "stackmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "5" + EOF_KEY + EOF_KEY)],
             "1\n5\n", 0, stdout="nr elem = v[1] = vector is 5 \nMax is 5", streams=STDOUT_AWAY),
    # The prompts and the echo line go to the file, so nothing of the program's follows the cut
    # typing on the screen: the next typing continues its line.
    Scenario("Ctrl-D after the count and a blank, standard output elsewhere", "stackmax",
             [("nr elem = ", "1 " + EOF_KEY), ("v[1] = ", "5\n")],
             "1 5\n", 0, stdout="nr elem = v[1] = vector is 5 \nMax is 5", streams=STDOUT_AWAY),
    Scenario("Ctrl-D after the first run's last number, standard output elsewhere", "heapmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "5 " + EOF_KEY), ("nr elem = ", "1\n"),
              ("v[1] = ", "6\n"), ("nr elem = ", "1\n"), ("v[1] = ", "7\n")],
             "1\n5 1\n6\n1\n7\n", 0,
             stdout="nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = vector is 6 \n"
             "Max is 6nr elem = v[1] = vector is 7 \nMax is 7", streams=STDOUT_AWAY),
    Scenario("a line cut short by Ctrl-D, typed ahead, standard output elsewhere", "stackmax",
             [("nr elem = v[1] = ", None)],
             "0\n1\nstackmax: nr elem must be from 1 to 100, got 0\n"
             "stackmax: v[1]: unexpected end of input\n", 1,
             stdout="nr elem = nr elem = v[1] = ", streams=STDOUT_AWAY,
             ahead="0\n1" + EOF_KEY + EOF_KEY),
    # Typing before the first prompt is the dialog's own: the prompt looks at what has arrived of
    # its line, and starts a screen line of its own after typing that Ctrl-D cut short.
    # Typing that Ctrl-D hands over, or that arrives with no line end after stty -icanon, and that
    # ends in a word that could still grow into a number: nothing is written until the word ends,
    # so that the screen shows each answer as it is taken.
    Scenario("a number that Ctrl-D handed over grows before the next prompt", "heapmax",
             [("nr elem = ", "2 4" + EOF_KEY), ("", "5\n"), ("v[2] = ", "6\n"),
              ("nr elem = ", EOF_KEY)],
             "nr elem = 2 45\nv[1] = v[2] = 6\nvector is 45 6 \nMax is 45nr elem = \n"
             "heapmax: nr elem: unexpected end of input\n", 1),
    Scenario("the last of several numbers that Ctrl-D handed over grows", "stackmax",
             [("nr elem = ", "2 7 8" + EOF_KEY), ("", "9\n")],
             "nr elem = 2 7 89\nv[1] = v[2] = vector is 7 89 \nMax is 89", 0),
    Scenario("a number at its prompt that Ctrl-D handed over grows", "heapmax",
             [("nr elem = ", "1\n"), ("v[1] = ", "5" + EOF_KEY), ("", "6\n"),
              ("nr elem = ", EOF_KEY)],
             "nr elem = 1\nv[1] = 56\nvector is 56 \nMax is 56nr elem = \n"
             "heapmax: nr elem: unexpected end of input\n", 1),
    Scenario("Ctrl-D twice after a number ends the dialog with it", "stackmax",
             [("nr elem = ", "1 5" + EOF_KEY + EOF_KEY)],
             "nr elem = 1 5\nv[1] = vector is 5 \nMax is 5", 0),
    Scenario("a pasted number grows in non-canonical mode", "stackmax",
             [("nr elem = ", "x\r3 4"), ("", "5\r"), ("v[2] = ", "6\r"), ("v[3] = ", "7\r")],
             'nr elem = x\n3 45\nstackmax: nr elem: not an integer: "x"\n'
             "nr elem = v[1] = v[2] = 6\nv[3] = 7\nvector is 45 6 7 \nMax is 45", 0,
             noncanonical=True),
    # Ctrl-D twice typed ahead, then a line: the end of input comes first, and the line, which the
    # terminal echoed, is taken to end with its line end, so no empty line stands before the end's
    # line.
    Scenario("Ctrl-D twice and a line typed ahead", "heapmax", [("nr elem = ", None)],
             "2\nnr elem = \nheapmax: nr elem: unexpected end of input\n", 1,
             ahead=EOF_KEY + EOF_KEY + "2\n"),
    Scenario("Ctrl-D twice and a line typed ahead, standard output elsewhere", "heapmax",
             [("nr elem = ", None)], "2\nheapmax: nr elem: unexpected end of input\n", 1,
             stdout="nr elem = ", streams=STDOUT_AWAY, ahead=EOF_KEY + EOF_KEY + "2\n"),
    Scenario("Ctrl-D after a word that Ctrl-D handed over, then more", "stackmax",
             [("nr elem = ", "2 5 6" + EOF_KEY), ("", "7" + EOF_KEY), ("", "8\n")],
             "nr elem = 2 5 678\nv[1] = v[2] = vector is 5 678 \nMax is 678", 0),
    # A bad word before it drops the rest of its line, so a number after it is no word to wait for.
    Scenario("a bad word before a word that Ctrl-D handed over", "stackmax",
             [("nr elem = ", "2 - 5" + EOF_KEY),
              ('v[1] = \nstackmax: v[1]: not an integer: "-"\nv[1] = ', "7 8\n")],
             'nr elem = 2 - 5\nv[1] = \nstackmax: v[1]: not an integer: "-"\nv[1] = 7 8\n'
             "v[2] = vector is 7 8 \nMax is 8", 0),
    # The second Ctrl-D ends the input with the number; the next line stays for the shell.
    Scenario("a number, Ctrl-D twice and a line, typed ahead", "stackmax", [("Max is 5", None)],
             "1 5echo NEXT\nnr elem = v[1] = vector is 5 \nMax is 5", 0,
             ahead="1 5" + EOF_KEY + EOF_KEY + "echo NEXT\n", left="echo NEXT\n"),
    # A number that Ctrl-D handed over may still grow: the first prompt waits for its end, so that
    # the screen shows the answer as it is taken.
    Scenario("a number typed ahead, cut short by Ctrl-D", "stackmax",
             [("", "2\n"), ("v[1] = ", EOF_KEY)],
             "12\nnr elem = v[1] = \nstackmax: v[1]: unexpected end of input\n", 1,
             ahead="1" + EOF_KEY),
    Scenario("a Tab typed ahead, then Ctrl-D twice", "stackmax",
             [("nr elem = ", None)],
             "\t\nnr elem = \nstackmax: nr elem: unexpected end of input\n", 1,
             ahead="\t" + EOF_KEY + EOF_KEY),
    # The line end after an answer ends only that answer's line, also if it comes later than
    # the answer: after Ctrl-D, after a pause in non-canonical mode, and the LF of a CR LF.
    Scenario("Enter after Ctrl-D cut the count's line short", "stackmax",
             [("nr elem = ", "1 " + EOF_KEY), ("v[1] = ", "\n"), ("", "5\n")],
             "nr elem = 1 \nv[1] = \n5\nvector is 5 \nMax is 5", 0),
    Scenario("Enter after a pause on the count's line, non-canonical", "stackmax",
             [("nr elem = ", "1 "), ("v[1] = ", "\r"), ("", "5\r")],
             "nr elem = 1 \nv[1] = \n5\nvector is 5 \nMax is 5", 0, noncanonical=True),
    Scenario("the LF of a CR LF typed after the prompt, non-canonical", "stackmax",
             [("nr elem = ", "1\r"), ("v[1] = ", "\n"), ("", "5\r")],
             "1^M^J5^M", 0, stdout="nr elem = v[1] = vector is 5 \nMax is 5",
             streams=STDOUT_AWAY, noncanonical=True, keep_cr=True),
    # Error lines elsewhere: the screen line that the end of input leaves is ended once, and not
    # if a typed line end ended it already.
    Scenario("Ctrl-D after a count out of capacity cut short, standard error elsewhere",
             "stackmax", [("nr elem = ", "0" + EOF_KEY + EOF_KEY)], "nr elem = 0\n", 1,
             stderr="stackmax: nr elem must be from 1 to 100, got 0\n"
             "stackmax: nr elem: unexpected end of input\n", streams=STDERR_AWAY),
    Scenario("Ctrl-D after Enter ended a line cut short, standard error elsewhere", "stackmax",
             [("nr elem = ", "1 " + EOF_KEY), ("v[1] = ", "\n"), ("", EOF_KEY)],
             "nr elem = 1 \nv[1] = \n", 1, stderr="stackmax: v[1]: unexpected end of input\n",
             streams=STDERR_AWAY),
    # Typing that the terminal does not echo leaves the cursor after the program's text, so that
    # each error line and each prompt asked again still starts a screen line of its own.
    Scenario("typing not echoed", "heapmax",
             [("nr elem = ", "\n"), ("nr elem = ", "x\n"), ("nr elem = ", "0\n"),
              ("nr elem = ", "1\n"), ("v[1] = ", "5\n"), ("nr elem = ", EOF_KEY)],
             'nr elem = \nnr elem = \nheapmax: nr elem: not an integer: "x"\nnr elem = \n'
             "heapmax: nr elem must be from 1 to 10, got 0\nnr elem = v[1] = vector is 5 \n"
             "Max is 5nr elem = \nheapmax: nr elem: unexpected end of input\n", 1, echo=False),
    Scenario("typing not echoed, in non-canonical mode", "heapmax",
             [("nr elem = ", "\n"), ("nr elem = ", "x\n"), ("nr elem = ", "0\n"),
              ("nr elem = ", "1\n"), ("v[1] = ", "5\n"), ("nr elem = ", "1\n"),
              ("v[1] = ", "6\n"), ("nr elem = ", "1\n"), ("v[1] = ", "7\n")],
             'nr elem = \nnr elem = \nheapmax: nr elem: not an integer: "x"\nnr elem = \n'
             "heapmax: nr elem must be from 1 to 10, got 0\nnr elem = v[1] = vector is 5 \n"
             "Max is 5nr elem = v[1] = vector is 6 \nMax is 6nr elem = v[1] = vector is 7 \n"
             "Max is 7", 0, echo=False, noncanonical=True),
    # Input from a pipe, both outputs on the terminal: the error line starts its own screen line.
    Scenario("piped input, error line after the prompts", "heapmax", [],
             'nr elem = v[1] = \nheapmax: v[1]: not an integer: "x"\n', 1, piped="1 x"),
    Scenario("piped input, the three runs", "heapmax", [],
             "nr elem = v[1] = vector is 5 \nMax is 5nr elem = v[1] = vector is 6 \nMax is 6"
             "nr elem = v[1] = vector is 7 \nMax is 7", 0, piped="1 5 1 6 1 7"),
    # A read that fails at a terminal ends the program with its reason, on a screen line of its
    # own; with standard error elsewhere the prompt's screen line is ended for the shell.
    Scenario("a failed read at the first prompt, standard error elsewhere", "stackmax",
             [("nr elem = ", None)], "nr elem = \n", 1,
             stderr="stackmax: nr elem: read error: " + os.strerror(errno.EAGAIN) + "\n",
             streams=STDERR_AWAY, nonblocking=True),
    Scenario("a failed read after lines typed ahead", "stackmax",
             [("v[2] = ", None)],
             "2 4\nnr elem = v[1] = v[2] = \nstackmax: v[2]: read error: "
             + os.strerror(errno.EAGAIN) + "\n", 1, ahead="2 4\n", nonblocking=True),
    Scenario("a count past 32 bits", "heapmax",
             [("nr elem = ", "99999999999\n"), ("nr elem = ", EOF_KEY)],
             "nr elem = 99999999999\nheapmax: nr elem must be from 1 to 10, got 99999999999\n"
             "nr elem = \nheapmax: nr elem: unexpected end of input\n", 1),
    # After stty -icanon min 0 a read with nothing typed brings nothing, which is no end of input;
    # a hang-up is.
    Scenario("typing after three seconds, stty -icanon min 0 time 10", "stackmax",
             [("nr elem = ", Pause(3)), ("", "1\r"), ("v[1] = ", "5\r")],
             "nr elem = 1\nv[1] = 5\nvector is 5 \nMax is 5", 0, timeout=10),
    Scenario("a number typed before and after a pause, stty -icanon min 0 time 0", "stackmax",
             [("nr elem = ", "1\r"), ("v[1] = ", "4"), ("", Pause(1)), ("", "2\r")],
             "nr elem = 1\nv[1] = 42\nvector is 42 \nMax is 42", 0, timeout=0),
    Scenario("a hang-up ends the input, stty -icanon min 0 time 0", "stackmax",
             [("nr elem = ", "1\r"), ("v[1] = ", HANG_UP)],
             "nr elem = 1\nv[1] = ", 1, stderr="stackmax: v[1]: unexpected end of input\n",
             streams=STDERR_AWAY, timeout=0),
    # After stty -icanon, Ctrl-D is a character like any other.
    Scenario("Ctrl-D refused as a character, non-canonical", "stackmax",
             [("nr elem = ", EOF_KEY + "\r"),
              ('stackmax: nr elem: not an integer: "\\x04"\nnr elem = ', "1 5\r")],
             'nr elem = ^D\nstackmax: nr elem: not an integer: "\\x04"\nnr elem = 1 5\n'
             "v[1] = vector is 5 \nMax is 5", 0, noncanonical=True),
]


class Reader:
    """Collects what arrives on a file descriptor."""

    def __init__(self, fd):
        self.fd = fd
        self.data = b""
        self.ended = False

    def pump(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return
        try:
            chunk = os.read(self.fd, 4096)
        except OSError:  # the terminal's other side has closed
            chunk = b""
        if chunk:
            self.data += chunk
        else:
            self.ended = True

    def drain(self):
        while not self.ended:
            self.pump(0.2)


def prefixes(expected, steps, echoed, canonical):
    """What must have appeared before each step's answer is typed: the expected text up to the end
    of that step's prompt, found after the previous one (followed by its echo, where typing shows
    there: the terminal takes a typed CR for a line end, and shows Ctrl-D only where it is no end
    of input)."""
    at = 0
    for shows, typed in steps:
        echo = ""
        if echoed and isinstance(typed, str):
            echo = (typed.replace(EOF_KEY, "" if canonical else "^D").replace("\r", "\n")
                    .replace(ERASE_KEY, "\b \b"))
        seen = shows + echo
        at = expected.index(seen, at) + len(shows)
        yield expected[:at].encode()


def wait_for(readers, watched, prefix):
    """Waits until watched's data, line ends as LF, starts with prefix, pumping every reader; gives
    up at once where the data departs from prefix."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        data = watched.data.replace(b"\r\n", b"\n")
        if data.startswith(prefix):
            return True
        # A CR at the end may be the start of a CR LF still on its way.
        if watched.ended or not prefix.startswith(data[:-1] if data.endswith(b"\r") else data):
            return False
        for reader in readers:
            reader.pump(0.02)
    return False


def pause(proc, readers, watched, expected, seconds):
    """Types nothing for seconds. Gives what went wrong meanwhile, or None: the program ended, wrote
    what the expected text does not hold, or read again and again, as a loop would."""
    before = read_calls(proc.pid)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for reader in readers:
            reader.pump(0.02)
        if proc.poll() is not None:
            return f"the program ended while nobody typed, with {watched.data!r}"
        data = watched.data.replace(b"\r\n", b"\n")
        if not expected.startswith(data.removesuffix(b"\r")):
            return f"the program wrote while nobody typed: got {watched.data!r}"
    reads = read_calls(proc.pid) - before
    if reads > MOST_READS_IN_PAUSE:
        return f"while nobody typed, the program read {reads} times"
    return None


def read_calls(pid):
    """How many reads the process has made so far."""
    with open(f"/proc/{pid}/io") as io:
        return int(io.read().split("syscr:")[1].split()[0])


def wait_until_asleep(pid):
    """Waits until the process sleeps, as it does while waiting for typing."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        with open(f"/proc/{pid}/stat") as stat:
            if stat.read().rsplit(")", 1)[1].split()[0] == "S":
                return
        time.sleep(0.001)


def type_ahead(master, slave, text, raw):
    """Types text before the program starts, with the terminal in raw mode where asked."""
    saved = termios.tcgetattr(slave)
    if raw:
        tty.setraw(slave)
    os.write(master, text.encode())
    time.sleep(0.1)  # the line discipline takes it in
    termios.tcsetattr(slave, termios.TCSANOW, saved)


def run(command, scenario):
    """Runs one scenario; gives (screen, standard output, standard error, status, failure)."""
    master, slave = pty.openpty()
    mode = termios.tcgetattr(slave)
    if scenario.noncanonical:
        mode[3] &= ~termios.ICANON
        mode[6][termios.VMIN], mode[6][termios.VTIME] = 1, 0
    if scenario.timeout is not None:
        mode[6][termios.VMIN], mode[6][termios.VTIME] = 0, scenario.timeout
    if scenario.keep_cr:
        mode[0] &= ~termios.ICRNL
    if not scenario.echo:
        mode[3] &= ~termios.ECHO
    termios.tcsetattr(slave, termios.TCSANOW, mode)
    if scenario.ahead:
        type_ahead(master, slave, scenario.ahead, scenario.raw_ahead)
    if scenario.nonblocking:
        fcntl.fcntl(slave, fcntl.F_SETFL, fcntl.fcntl(slave, fcntl.F_GETFL) | os.O_NONBLOCK)
    other_master, other_slave = pty.openpty()
    to = {SCREEN: slave, PIPE: subprocess.PIPE, OTHER_TERMINAL: other_slave}
    out_to, err_to = (to[where] for where in scenario.streams)
    stdin = subprocess.PIPE if scenario.piped is not None else slave
    proc = subprocess.Popen(command, stdin=stdin, stdout=out_to, stderr=err_to)
    if scenario.piped is not None:
        proc.stdin.write(scenario.piped.encode())
        proc.stdin.close()
    os.close(other_slave)
    screen = Reader(master)
    other = Reader(other_master)
    stdout = (other if scenario.streams[0] == OTHER_TERMINAL else
              Reader(proc.stdout.fileno()) if proc.stdout else None)
    stderr = Reader(proc.stderr.fileno()) if proc.stderr else None
    readers = [r for r in (screen, stdout, stderr) if r]
    watched = stdout or screen
    expected = scenario.stdout if stdout else scenario.screen
    failure = None
    echoed = not stdout and scenario.echo
    hung_up = False
    steps = zip(scenario.steps,
                prefixes(expected, scenario.steps, echoed, not scenario.noncanonical))
    for (_, typed), prefix in steps:
        if not wait_for(readers, watched, prefix):
            failure = f"waited for {prefix!r}, got {watched.data!r}"
            proc.kill()  # it waits for keys that will not come
            break
        if isinstance(typed, Pause):
            failure = pause(proc, readers, watched, expected.encode(), typed.seconds)
            if failure:
                proc.kill()
                break
        elif typed is HANG_UP:
            wait_until_asleep(proc.pid)
            os.close(master)
            hung_up = screen.ended = True
        elif typed is not None:
            os.write(master, typed.encode())
    try:
        status = proc.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        status = proc.wait()
        failure = failure or "the program did not end"
    left = "" if hung_up else queued(slave)
    os.close(slave)
    for reader in readers:
        reader.drain()
    if not hung_up:
        os.close(master)
    os.close(other_master)

    def text(reader):
        return reader.data.replace(b"\r\n", b"\n").decode(errors="replace") if reader else None

    return text(screen), text(stdout), text(stderr), status, left, failure


def queued(terminal):
    """What waits in the terminal's queue, as the shell would read it next."""
    time.sleep(0.1)  # typing that the program's end overtook
    waiting = struct.unpack("i", fcntl.ioctl(terminal, termios.FIONREAD, b"\0" * 4))[0]
    return os.read(terminal, waiting).decode(errors="replace") if waiting else ""


# The usage lines at the top of this file.
USAGE = "usage: " + "\n       ".join(line.strip() for line in __doc__.splitlines()
                                    if line.startswith("    terminal_test.py"))


def program_of(command):
    return os.path.basename(command[-1]).split(".")[0]


def list_scenarios(command):
    """Prints the scenarios' names: of the program that COMMAND names, or of each program."""
    if command:
        names = [scenario.name for scenario in SCENARIOS if scenario.program == program_of(command)]
        if not names:
            print(f"{program_of(command)}: no scenario", file=sys.stderr)
            return 1
        print("\n".join(names))
        return 0
    for program in sorted({scenario.program for scenario in SCENARIOS}):
        print("\n".join(f"{program}: {scenario.name}" for scenario in SCENARIOS
                        if scenario.program == program))
    return 0


def main():
    command = sys.argv[1:]
    if command in (["--help"], ["-h"]):
        print(__doc__.strip())
        return 0
    if command[:1] == ["--list"]:
        return list_scenarios(command[1:])
    only = None
    if command[:1] == ["--scenario"] and len(command) > 1:
        only, command = command[1], command[2:]
    if not command or command[0].startswith("-"):
        print(USAGE, file=sys.stderr)
        return 2
    program = program_of(command)
    failures = []
    ran = 0
    for scenario in SCENARIOS:
        if scenario.program != program or only not in (None, scenario.name):
            continue
        ran += 1
        screen, stdout, stderr, status, left, failure = run(command, scenario)
        expected = (scenario.screen, scenario.stdout, scenario.stderr, scenario.status,
                    scenario.left)
        got = (screen, stdout, stderr, status, left)
        if failure or got != expected:
            failures.append(f"{scenario.name}: {failure or ''}\n  expected {expected!r}"
                            f"\n  got      {got!r}")
    for failure in failures:
        print(f"{program}: {failure}", file=sys.stderr)
    if ran == 0:
        print(f"{program}: no scenario" + (f" named {only!r}" if only else ""), file=sys.stderr)
        return 1
    print(f"{program}: {ran} scenario{'' if ran == 1 else 's'}, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
