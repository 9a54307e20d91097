#include "array_console.hpp"
#include "console_redirect.hpp"
#include "test_input.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// The line's text for a number that does not fit in 32 bits.
const std::string outOfRange = "out of range (-2147483648 to 2147483647)";

// Counts the writes that reach standard error's buffer, as a terminal would see them.
class CountingWrites : public std::streambuf {
public:
    int writes = 0;
    std::string written;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        writes++;
        written.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type ch) override
    {
        writes++;
        written += traits_type::to_char_type(ch);
        return ch;
    }
};

using ErrorLine = ConsoleTest;

// Input from a file or a pipe, standard output and standard error on one screen: the error line
// starts a screen line of its own after the prompts, and standard output's bytes are as they are
// everywhere else.
TEST_F(ErrorLine, FollowsThePromptsOnTheScreenOfBothOutputs)
{
    type("2 4 x");
    streams.outputsShareScreen = true;
    named("p");
    int n = 0;
    std::array<int, capacity> b{};
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = ");
    EXPECT_EQ(err.str(), "\np: v[2]: not an integer: \"x\"\n");
}

// Where the cursor stands inside a screen line, the error line starts one of its own, in the same
// write; so does the line that the end of input then adds.
TEST_F(ErrorLine, LeavesInOneWrite)
{
    CountingWrites counting;
    std::cerr.rdbuf(&counting);
    typeAtTerminal({"1\n", "a\x01", ""});
    atTerminal();
    named("prog");
    int n = 0;
    std::array<int, capacity> b{};
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(counting.written,
              "\nprog: v[1]: not an integer: \"a\\x01\"\nprog: v[1]: unexpected end of input\n");
    EXPECT_EQ(counting.writes, 2);
    EXPECT_TRUE(cursorAtLineStart());
}

// A person at a terminal whose screen shows both the prompts and the error lines: each answer is
// the whole typed token, a bad one is refused and its prompt written again, an empty line asks
// again, and every error line starts a screen line of its own. Each chunk of typing arrives once
// the program waits for it; "" is a Ctrl-D.
struct Typed {
    const char* name;
    std::vector<std::string> typed;
    std::vector<int> elements; // none when the dialog ends instead
    const char* prompts;
    std::string errors;
    // Which streams the screen shows, whether it is a Windows console, and whether it is a POSIX
    // terminal in canonical mode, where a chunk with no line end is cut short by Ctrl-D.
    bool showsPrompts = true;
    bool showsErrors = true;
    bool echoesWhenRead = false;
    bool canonical = false;
};

class AtTerminal : public ConsoleTest, public testing::WithParamInterface<Typed> {};

// Each case runs with each chunk read whole, as a Windows console brings a line, and one byte per
// read, as a POSIX terminal is read, the rest of the chunk waiting in the terminal's queue.
TEST_P(AtTerminal, RefusesABadAnswerAndAsksAgain)
{
    const Typed& given = GetParam();
    for (const std::size_t readSize : {TestInput::whole, std::size_t{1}}) {
        SCOPED_TRACE("reads of " + std::to_string(readSize));
        streams = Streams{};
        typeAtTerminal(given.typed, readSize);
        testInput.inCanonicalMode = given.canonical;
        streams.showsPrompts = given.showsPrompts;
        streams.showsErrors = given.showsErrors;
        streams.windowsConsole = given.echoesWhenRead;
        out.str("");
        err.str("");
        named("p");
        expectDialog(given.prompts, given.errors, given.elements);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers,
    AtTerminal,
    testing::Values(
        Typed{"OneLine", {"3 4 9 2\n"}, {4, 9, 2}, "nr elem = v[1] = v[2] = v[3] = ", ""},
        Typed{"BadCount",
              {"x\n", "2\n", "4\n", "5\n"},
              {4, 5},
              "nr elem = nr elem = v[1] = v[2] = ",
              "p: nr elem: not an integer: \"x\"\n"},
        Typed{"CountOutOfRange",
              {"11\n", "0\n", "1\n", "7\n"},
              {7},
              "nr elem = nr elem = nr elem = v[1] = ",
              "p: nr elem must be from 1 to 10, got 11\np: nr elem must be from 1 to 10, got 0\n"},
        // The answers before the bad one stand, the rest of its line goes; its prompt was written
        // after that line was on the screen.
        Typed{"BadElementInALine",
              {"3 4 x 6\n", "5 6\n"},
              {4, 5, 6},
              "nr elem = v[1] = v[2] = v[2] = v[3] = ",
              "\np: v[2]: not an integer: \"x\"\n"},
        // A number out of range is refused as a bad token is: the rest of its line goes too.
        Typed{"OutOfRangeDropsItsLine",
              {"1\n", "2147483648 5\n", "6\n"},
              {6},
              "nr elem = v[1] = v[1] = ",
              "p: v[1]: " + outOfRange + "\n"}),
    caseName<Typed>);

// An empty line asks again with no error line.
INSTANTIATE_TEST_SUITE_P(
    EmptyLines,
    AtTerminal,
    testing::Values(
        Typed{"EnterAlone",
              {"\n", "\n", "2\n", "-7\n", "\n", "8\n"},
              {-7, 8},
              "nr elem = nr elem = nr elem = v[1] = v[2] = v[2] = ",
              ""},
        // Empty lines that stood on the screen before their prompt, pasted with the answers (a
        // terminal turns each CR of a pasted CR LF into LF), ask nothing again.
        Typed{"PastedEmptyLines",
              {"3\n\n4\n\n9\n\n2\n\n"},
              {4, 9, 2},
              "nr elem = v[1] = v[2] = v[3] = ",
              ""},
        // Enter at a prompt asks it again; the lines pasted with it stood on the screen before
        // that.
        Typed{"PastedAfterEnter",
              {"2\n", "\n\n4\n \n5\n"},
              {4, 5},
              "nr elem = v[1] = v[1] = v[2] = ",
              ""}),
    caseName<Typed>);

// Every ending says why, on a screen line of its own: Ctrl-D at a prompt leaves the cursor after
// it, and so does one that cuts a typed token short, whose refusal comes first.
INSTANTIATE_TEST_SUITE_P(
    Endings,
    AtTerminal,
    testing::Values(
        Typed{"CtrlDAtAPrompt",
              {"2\n", "4\n", ""},
              {},
              "nr elem = v[1] = v[2] = ",
              "\np: v[2]: unexpected end of input\n"},
        Typed{"CtrlDAfterEnter",
              {"2\n", "4\n", "\n", ""},
              {},
              "nr elem = v[1] = v[2] = v[2] = ",
              "\np: v[2]: unexpected end of input\n"},
        Typed{"CtrlDAtTheCount", {""}, {}, "nr elem = ", "\np: nr elem: unexpected end of input\n"},
        Typed{"CtrlDCutsATokenShort",
              {"1\n", "ab", ""},
              {},
              "nr elem = v[1] = ",
              "\np: v[1]: not an integer: \"ab\"\np: v[1]: unexpected end of input\n"},
        Typed{"CtrlDCutsTheCountShort",
              {"\n", "x", ""},
              {},
              "nr elem = nr elem = ",
              "\np: nr elem: not an integer: \"x\"\np: nr elem: unexpected end of input\n"},
        Typed{"CtrlDAfterARefusal",
              {"x\n", ""},
              {},
              "nr elem = nr elem = ",
              "p: nr elem: not an integer: \"x\"\n\np: nr elem: unexpected end of input\n"},
        // A number that Ctrl-D cuts short is taken; what comes next starts a screen line of its
        // own, the echo line or the next prompt.
        Typed{"CtrlDAfterTheLastNumber", {"1\n", "5", ""}, {5}, "nr elem = v[1] = ", "\n"},
        Typed{"CtrlDAfterANumber",
              {"2\n", "5", ""},
              {},
              "nr elem = v[1] = v[2] = ",
              "\n\np: v[2]: unexpected end of input\n"}),
    caseName<Typed>);

// In canonical mode a bad answer that Ctrl-D cuts short is refused at once, and the next chunk
// answers the prompt asked again; the prompt written after that typing, which has no line end,
// starts a screen line of its own.
INSTANTIATE_TEST_SUITE_P(CutByCtrlD,
                         AtTerminal,
                         testing::Values(Typed{"BadToken",
                                               {"1 x", "4\n"},
                                               {4},
                                               "nr elem = v[1] = v[1] = ",
                                               "\n\np: v[1]: not an integer: \"x\"\n",
                                               true,
                                               true,
                                               false,
                                               true}),
                         caseName<Typed>);

// On POSIX the terminal echoes typing when it arrives: lines pasted at once stand on the screen
// before the prompts that read them, and a refusal then starts a screen line of its own. CR ends a
// line as LF does, as raw type-ahead brings it.
INSTANTIATE_TEST_SUITE_P(
    Pasted,
    AtTerminal,
    testing::Values(
        Typed{"PastedLf",
              {"5\n1\n2\nx\n3\n4\n5\n"},
              {1, 2, 3, 4, 5},
              "nr elem = v[1] = v[2] = v[3] = v[3] = v[4] = v[5] = ",
              "\np: v[3]: not an integer: \"x\"\n"},
        // The last of the pasted lines stood on the screen before the prompt too.
        Typed{"PastedEmptyLineLast", {"2\n4\n\n", "5\n"}, {4, 5}, "nr elem = v[1] = v[2] = ", ""},
        Typed{"PastedCr",
              {"3\r4\rx\r5\r200\r6\r"},
              {4, 5, 200},
              "nr elem = v[1] = v[2] = v[2] = v[3] = ",
              "\np: v[2]: not an integer: \"x\"\n"}),
    caseName<Typed>);

// A Windows console echoes a typed line when the program reads it, the line of Ctrl-Z and Enter
// too: the rest of an answer's line stands before the next prompt, and the end of input leaves the
// cursor at the start of a line. Where only standard output reaches the screen, a prompt asked
// again gets the line end that it needs there; where only standard error does, an error line gets
// none after typing that ended its own line; where standard error goes elsewhere, no error line
// carries a line end before it.
INSTANTIATE_TEST_SUITE_P(
    Arrangements,
    AtTerminal,
    testing::Values(Typed{"WindowsConsole",
                          {"3 4 x\n", "5\n", ""},
                          {},
                          "nr elem = v[1] = v[2] = v[2] = v[3] = ",
                          "\np: v[2]: not an integer: \"x\"\np: v[3]: unexpected end of input\n",
                          true,
                          true,
                          true},
                    // Ctrl-Z and Enter before anything was read: the console echoed them too.
                    Typed{"WindowsConsoleEndedAtOnce",
                          {""},
                          {},
                          "nr elem = ",
                          "p: nr elem: unexpected end of input\n",
                          true,
                          true,
                          true},
                    Typed{"OnlyPromptsShow",
                          {"1 x\n", "7\n"},
                          {7},
                          "nr elem = v[1] = \nv[1] = ",
                          "p: v[1]: not an integer: \"x\"\n",
                          true,
                          false},
                    Typed{"OnlyErrorsShow",
                          {"1\n", "x\n", ""},
                          {},
                          "nr elem = v[1] = v[1] = ",
                          "p: v[1]: not an integer: \"x\"\np: v[1]: unexpected end of input\n",
                          false,
                          true},
                    Typed{"ErrorsElsewhere",
                          {"1 x\n", ""},
                          {},
                          "nr elem = v[1] = \nv[1] = \n",
                          "p: v[1]: not an integer: \"x\"\np: v[1]: unexpected end of input\n",
                          true,
                          false}),
    caseName<Typed>);

// Ctrl-Z within a line at a Windows console: the console echoes that line with its Enter, so the
// next prompt needs no line end, and the prompts written since stand after that echo when the end
// of input is found.
INSTANTIATE_TEST_SUITE_P(
    CtrlZInALine,
    AtTerminal,
    testing::Values(
        Typed{"AfterANumber",
              {"2 4", ""},
              {},
              "nr elem = v[1] = v[2] = \n",
              "p: v[2]: unexpected end of input\n",
              true,
              false,
              true},
        // The end of input is found only once the last prompt is written.
        Typed{"AfterBlanks",
              {"2 4 ", ""},
              {},
              "nr elem = v[1] = v[2] = \n",
              "p: v[2]: unexpected end of input\n",
              true,
              false,
              true},
        Typed{"AfterTheLastAnswer", {"1 5", ""}, {5}, "nr elem = v[1] = ", "", true, false, true}),
    caseName<Typed>);

// Typed lines as a Windows console brings them, one per read, each cut by beforeCtrlZ as standard
// input's source there cuts it; once the input has ended, no read brings more.
class ConsoleLines : public Source {
public:
    explicit ConsoleLines(std::vector<std::string> typed) : lines(std::move(typed)) {}

    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        if (ended || next == lines.size()) {
            return 0;
        }
        const std::string& line = lines[next++];
        const auto got = static_cast<std::ptrdiff_t>(std::min(size, line.size()));
        std::copy_n(line.begin(), got, buffer);
        const Brought input = beforeCtrlZ(buffer, got);
        ended = input.ends;
        return input.count;
    }

private:
    std::vector<std::string> lines;
    std::size_t next = 0;
    bool ended = false;
};

// The forms in which a console read may bring a line with Ctrl-Z: no bytes (Ctrl-Z at a line's
// start, and from Wine's C runtime after it handed over the typing before Ctrl-Z), or the byte
// 0x1A, alone or after the typing, with or without the rest of the line. Each row tells how much
// of the read counts and whether the input ends there, and what the dialog then does, as a window
// under Wine shows it: an answer typed before Ctrl-Z is taken or refused, then the input ends. The
// line "7" typed next would answer if the input went on.
struct CtrlZForm {
    const char* name;
    std::string read;
    std::ptrdiff_t count; // what counts as input
    bool ends;
    std::vector<int> elements; // none when the dialog ends instead
    const char* prompts;
    std::string errors;
};

class CtrlZForms : public ConsoleTest, public testing::WithParamInterface<CtrlZForm> {};

TEST_P(CtrlZForms, EndTheInputAfterWhatWasTypedBefore)
{
    const CtrlZForm& given = GetParam();
    const Brought brought =
        beforeCtrlZ(given.read.data(), static_cast<std::ptrdiff_t>(given.read.size()));
    EXPECT_EQ(brought.count, given.count);
    EXPECT_EQ(brought.ends, given.ends);
    ConsoleLines console({given.read, "7\n"});
    readFrom(console);
    streams.windowsConsole = true;
    named("p");
    atTerminal();
    expectDialog(given.prompts, given.errors, given.elements);
}

const std::string endAtTheCount = "p: nr elem: unexpected end of input\n";
const std::string refusedThenEnd =
    "\np: v[1]: not an integer: \"x\"\np: v[1]: unexpected end of input\n";

INSTANTIATE_TEST_SUITE_P(
    Forms,
    CtrlZForms,
    testing::Values(
        CtrlZForm{"NoBytes", "", 0, true, {}, "nr elem = ", endAtTheCount},
        CtrlZForm{"CtrlZAlone", "\x1a", 0, true, {}, "nr elem = ", endAtTheCount},
        CtrlZForm{"CtrlZAloneWithItsLineEnd", "\x1a\r\n", 0, true, {}, "nr elem = ", endAtTheCount},
        CtrlZForm{"AfterTheLastNumber", "1 5\x1a", 3, true, {5}, "nr elem = v[1] = ", ""},
        CtrlZForm{"AfterTheLastNumberWithTheRest",
                  "1 5\x1a 8\r\n",
                  3,
                  true,
                  {5},
                  "nr elem = v[1] = ",
                  ""},
        CtrlZForm{"AfterANumber",
                  "2 4\x1a\n",
                  3,
                  true,
                  {},
                  "nr elem = v[1] = v[2] = ",
                  "\np: v[2]: unexpected end of input\n"},
        CtrlZForm{"AfterABadWord", "1 x\x1a", 3, true, {}, "nr elem = v[1] = ", refusedThenEnd},
        CtrlZForm{"AfterABadWordWithTheRest",
                  "1 x\x1a y\r\n",
                  3,
                  true,
                  {},
                  "nr elem = v[1] = ",
                  refusedThenEnd},
        // With no Ctrl-Z the whole line counts, and the next one answers.
        CtrlZForm{"NoCtrlZ", "2 5\n", 4, false, {5, 7}, "nr elem = v[1] = v[2] = ", ""}),
    caseName<CtrlZForm>);

} // namespace
