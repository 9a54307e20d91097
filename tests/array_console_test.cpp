#include "array_console.hpp"
#include "console_redirect.hpp"
#include "reader.hpp"
#include "test_input.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int capacity = 10;

// The line's text for a number that does not fit in 32 bits.
const std::string outOfRange = "out of range (-2147483648 to 2147483647)";

// A test case's name as GoogleTest shows it.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct GoodInput {
    const char* name;
    const char* typed;
    std::vector<int> elements;
    const char* rest; // what the dialog must leave unread
};

class ReadVectorGood : public ConsoleTest, public testing::WithParamInterface<GoodInput> {};

// Each case is read whole and in reads of a few bytes, so that every run of blanks, zeros or
// digits also ends and goes on at a read's end.
TEST_P(ReadVectorGood, StoresCountAndElementsInOrder)
{
    const GoodInput& given = GetParam();
    for (const std::size_t readSize :
         {TestInput::whole, std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
        SCOPED_TRACE("reads of " + std::to_string(readSize));
        type(given.typed, readSize);
        out.str("");
        int n = -1;
        std::array<int, capacity> b{};
        named("t");
        ASSERT_TRUE(readVector(n, b.data(), capacity)) << err.str();
        ASSERT_EQ(n, static_cast<int>(given.elements.size()));
        EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + n), given.elements);
        std::string prompts = "nr elem = ";
        for (int i = 1; i <= n; i++) {
            prompts += "v[" + std::to_string(i) + "] = ";
        }
        EXPECT_EQ(out.str(), prompts);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(std::string(given.typed).substr(static_cast<std::size_t>(input.position())),
                  given.rest);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts,
    ReadVectorGood,
    testing::Values(
        GoodInput{"OnePerLine", "3\n4\n9\n2\n", {4, 9, 2}, "\n"},
        GoodInput{"AllOnOneLine", "3 4 9 2", {4, 9, 2}, ""},
        GoodInput{"LeavesWhatFollows", "1 -7 8", {-7}, " 8"},
        GoodInput{"Limits", "2 -2147483648 2147483647", {INT_MIN, INT_MAX}, ""},
        GoodInput{"CapacityOfTen", "10 1 2 3 4 5 6 7 8 9 10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ""}),
    caseName<GoodInput>);

struct BadInput {
    const char* name;
    const char* typed;
    const char* prompts; // what standard output holds when the dialog stops
    std::string line;    // the line on standard error
};

class ReadVectorBad : public ConsoleTest, public testing::WithParamInterface<BadInput> {};

TEST_P(ReadVectorBad, StopsWithOneLine)
{
    const BadInput& given = GetParam();
    type(given.typed);
    int n = 0;
    std::array<int, capacity> b{};
    named("prog");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(out.str(), given.prompts);
    EXPECT_EQ(err.str(), std::string("prog: ") + given.line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Counts,
    ReadVectorBad,
    testing::Values(
        BadInput{"AboveCapacity", "11 1", "nr elem = ", "nr elem must be from 1 to 10, got 11"},
        BadInput{"Zero", "0", "nr elem = ", "nr elem must be from 1 to 10, got 0"},
        BadInput{"Negative", "-1 5", "nr elem = ", "nr elem must be from 1 to 10, got -1"},
        BadInput{"Largest32Bit",
                 "2147483647",
                 "nr elem = ",
                 "nr elem must be from 1 to 10, got 2147483647"},
        BadInput{"NoInput", "", "nr elem = ", "nr elem: unexpected end of input"},
        BadInput{"NotANumber", "x", "nr elem = ", "nr elem: not an integer: \"x\""},
        BadInput{"Past32Bits",
                 "2147483648",
                 "nr elem = ",
                 "nr elem must be from 1 to 10, got 2147483648"}),
    caseName<BadInput>);

INSTANTIATE_TEST_SUITE_P(
    Elements,
    ReadVectorBad,
    testing::Values(
        BadInput{"InputEndsEarly",
                 "3 4 9",
                 "nr elem = v[1] = v[2] = v[3] = ",
                 "v[3]: unexpected end of input"},
        BadInput{
            "LetterFirst", "3 4 x1 2", "nr elem = v[1] = v[2] = ", "v[2]: not an integer: \"x1\""},
        BadInput{"AboveTheLargest", "1 2147483648", "nr elem = v[1] = ", "v[1]: " + outOfRange},
        BadInput{"BelowTheSmallest", "1 -2147483649", "nr elem = v[1] = ", "v[1]: " + outOfRange}),
    caseName<BadInput>);

// The token shown is cut at 20 bytes and escaped byte by byte; a NUL is a byte like any other.
INSTANTIATE_TEST_SUITE_P(
    Tokens,
    ReadVectorBad,
    testing::Values(BadInput{"CutAfterTwenty",
                             "1 abcdefghijklmnopqrstu",
                             "nr elem = v[1] = ",
                             "v[1]: not an integer: \"abcdefghijklmnopqrst...\""},
                    BadInput{"ControlBytesEscaped",
                             "1 \x1b[31m\x7f\xff",
                             "nr elem = v[1] = ",
                             "v[1]: not an integer: \"\\x1b[31m\\x7f\\xff\""},
                    BadInput{"QuoteAndBackslash",
                             "1 a\"\\",
                             "nr elem = v[1] = ",
                             "v[1]: not an integer: \"a\\x22\\x5c\""},
                    // Both edges of the printable range, from either side; blank ends a token.
                    BadInput{"PrintableEdges",
                             "1 \x1f!~\x7f\x80",
                             "nr elem = v[1] = ",
                             "v[1]: not an integer: \"\\x1f!~\\x7f\\x80\""}),
    caseName<BadInput>);

TEST_F(ConsoleTest, NulByteInTokenIsEscaped)
{
    type(std::string("1 a\0b c", 7));
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(err.str(), "p: v[1]: not an integer: \"a\\x00b\"\n");
}

TEST_F(ConsoleTest, CapacityIsTheLargestCountAccepted)
{
    std::string typed = "100";
    for (int i = 1; i <= 100; i++) {
        typed += " " + std::to_string(i);
    }
    type(typed);
    int n = 0;
    std::array<int, 100> b{};
    named("p");
    ASSERT_TRUE(readVector(n, b.data(), 100));
    EXPECT_EQ(n, 100);
    EXPECT_EQ(b[99], 100);
    EXPECT_NE(out.str().find("v[9] = v[10] = "), std::string::npos);
    EXPECT_EQ(out.str().substr(out.str().size() - 17), "v[99] = v[100] = ");
}

// Sees what standard output has let through each time the dialog reads standard input, one
// character per read.
class SeenAtRead : public Source {
public:
    SeenAtRead(std::string t, const std::ostringstream& s) : typed(std::move(t)), shown(s) {}
    std::vector<std::string> seen;

    std::ptrdiff_t read(char* buffer, std::size_t /*size*/) override
    {
        if (next == typed.size()) {
            return 0;
        }
        seen.push_back(shown.str());
        *buffer = typed[next++];
        return 1;
    }

private:
    std::string typed;
    const std::ostringstream& shown;
    std::size_t next = 0;
};

// Holds what is written until it is flushed, as a console's buffered stream does.
class HeldUntilFlush : public std::stringbuf {
public:
    explicit HeldUntilFlush(std::ostringstream& s) : shown(s) {}

protected:
    int sync() override
    {
        shown << str();
        str("");
        return 0;
    }

private:
    std::ostringstream& shown;
};

TEST_F(ConsoleTest, EachPromptIsFlushedBeforeItsRead)
{
    std::ostringstream shown;
    HeldUntilFlush held(shown);
    SeenAtRead seenAtRead("2\n5\n6\n", shown);
    std::cout.rdbuf(&held);
    readFrom(seenAtRead);
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    ASSERT_TRUE(readVector(n, b.data(), capacity));
    // Every read of a number starts at its first digit, which comes after its prompt was shown.
    ASSERT_GE(seenAtRead.seen.size(), 5U);
    EXPECT_EQ(seenAtRead.seen[0], "nr elem = ");
    EXPECT_EQ(seenAtRead.seen[2], "nr elem = v[1] = ");
    EXPECT_EQ(seenAtRead.seen[4], "nr elem = v[1] = v[2] = ");
    printVector(n, b.data());
    EXPECT_EQ(shown.str(), "nr elem = v[1] = v[2] = vector is 5 6 \n");
    std::cout.rdbuf(out.rdbuf());
}

struct Echo {
    const char* name;
    std::vector<int> elements;
    int count;
    const char* line;
};

class PrintVector : public ConsoleTest, public testing::WithParamInterface<Echo> {};

TEST_P(PrintVector, WritesEachElementAndABlankThenLineEnd)
{
    const Echo& given = GetParam();
    printVector(given.count, given.elements.data());
    EXPECT_EQ(out.str(), given.line);
}

INSTANTIATE_TEST_SUITE_P(
    Counts,
    PrintVector,
    testing::Values(Echo{"All", {4, 9, 2}, 3, "vector is 4 9 2 \n"},
                    Echo{"TheCountOnly", {4, 9, 2}, 2, "vector is 4 9 \n"},
                    Echo{"Negative", {-7}, 1, "vector is -7 \n"},
                    Echo{"Limits", {INT_MIN, INT_MAX}, 2, "vector is -2147483648 2147483647 \n"},
                    Echo{"CountZero", {1}, 0, "vector is \n"},
                    Echo{"CountNegative", {1}, -3, "vector is \n"}),
    caseName<Echo>);

struct Largest {
    const char* name;
    std::vector<int> elements;
    int max;
};

class Maxim : public testing::TestWithParam<Largest> {};

TEST_P(Maxim, ReturnsTheLargest)
{
    const Largest& given = GetParam();
    EXPECT_EQ(maxim(static_cast<int>(given.elements.size()), given.elements.data()), given.max);
}

INSTANTIATE_TEST_SUITE_P(Elements,
                         Maxim,
                         testing::Values(Largest{"One", {7}, 7},
                                         Largest{"AllNegative", {-5, -2, -9}, -2},
                                         Largest{"LargestFirst", {9, 4, 2}, 9},
                                         Largest{"LargestLast", {2, 4, 9}, 9},
                                         Largest{"AllEqual", {5, 5, 5}, 5},
                                         Largest{"Smallest32Bit", {INT_MIN}, INT_MIN},
                                         Largest{"Largest32Bit", {INT_MIN, INT_MAX, 0}, INT_MAX},
                                         Largest{"NearestZero", {-1, INT_MIN}, -1}),
                         caseName<Largest>);

TEST(MaximTest, LooksAtTheCountOnly)
{
    const std::array<int, 3> b = {1, 2, 99};
    EXPECT_EQ(maxim(2, b.data()), 2);
}

// Gives its text one character per read, then says end of input, and counts how often it is asked
// for more after that: a terminal would wait for another Ctrl-D each time.
class EndsOnce : public Source {
public:
    explicit EndsOnce(std::string t) : typed(std::move(t)) {}
    int askedAfterEnd = 0;

    std::ptrdiff_t read(char* buffer, std::size_t /*size*/) override
    {
        if (next == typed.size()) {
            askedAfterEnd += ended ? 1 : 0;
            ended = true;
            return 0;
        }
        *buffer = typed[next++];
        return 1;
    }

private:
    std::string typed;
    std::size_t next = 0;
    bool ended = false;
};

class EndOfInput : public ConsoleTest, public testing::WithParamInterface<bool> {};

TEST_P(EndOfInput, IsNeverAskedAgain)
{
    // The first dialog's last number ends at the end of input; the second dialog then finds it.
    EndsOnce endsOnce("1 5");
    readFrom(endsOnce);
    streams.atTerminal = GetParam();
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    ASSERT_TRUE(readVector(n, b.data(), capacity));
    EXPECT_EQ(b[0], 5);
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(endsOnce.askedAfterEnd, 0);
    EXPECT_NE(err.str().find("p: nr elem: unexpected end of input\n"), std::string::npos);
}

TEST_P(EndOfInput, EndsARefusedAnswerForGood)
{
    EndsOnce endsOnce("2 4 x");
    readFrom(endsOnce);
    streams.atTerminal = GetParam();
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(endsOnce.askedAfterEnd, 0);
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = "); // not asked again: nothing can come
}

INSTANTIATE_TEST_SUITE_P(Input,
                         EndOfInput,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? "AtATerminal" : "FromAFile";
                         });

// Reads that fail, as a folder given as input does, counted; the first may bring some text
// before that.
class FailingRead : public Source {
public:
    explicit FailingRead(std::string text = "") : firstRead(std::move(text)) {}

    int reads = 0;

    std::ptrdiff_t read(char* buffer, std::size_t /*size*/) override
    {
        reads++;
        if (reads == 1 && !firstRead.empty()) {
            std::copy(firstRead.begin(), firstRead.end(), buffer);
            return static_cast<std::ptrdiff_t>(firstRead.size());
        }
        errno = EIO;
        return -1;
    }

private:
    std::string firstRead;
};

const std::string ioError = std::strerror(EIO); // NOLINT(concurrency-mt-unsafe): one thread

TEST_F(ConsoleTest, FailedReadEndsTheDialogWithTheSystemsReason)
{
    FailingRead failing;
    readFrom(failing);
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(out.str(), "nr elem = ");
    EXPECT_EQ(err.str(), "p: nr elem: read error: " + ioError + "\n");
}

// A read that fails in the middle of a number ends the dialog there; the digits before it are no
// answer.
TEST_F(ConsoleTest, FailedReadInANumberIsNoAnswer)
{
    FailingRead failing("1 1");
    readFrom(failing);
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(out.str(), "nr elem = v[1] = ");
    EXPECT_EQ(err.str(), "p: v[1]: read error: " + ioError + "\n");
}

// At a terminal the rest of a refused answer's line is taken before its line is written: a read
// that fails there ends the dialog with the system's reason, not with the refusal, after the
// typing that has no line end.
TEST_F(ConsoleTest, FailedReadInARefusedLineGivesTheSystemsReason)
{
    FailingRead failing("x ");
    readFrom(failing);
    atTerminal();
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(err.str(), "\np: nr elem: read error: " + ioError + "\n");
}

// A failed read ends the dialog as the end of input does: where standard output shows on the
// screen and error lines go elsewhere, its screen line is ended, so that the shell's prompt starts
// a line of its own.
TEST_F(ConsoleTest, FailedReadEndsTheScreenLineOfThePrompts)
{
    FailingRead failing;
    readFrom(failing);
    streams.atTerminal = true;
    streams.showsPrompts = true;
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(out.str(), "nr elem = \n");
    EXPECT_EQ(err.str(), "p: nr elem: read error: " + ioError + "\n");
}

// A later dialog, such as heapmax's next run, finds the input failed and asks nothing of it.
TEST_F(ConsoleTest, FailedReadIsFinal)
{
    FailingRead failing;
    readFrom(failing);
    int n = 0;
    std::array<int, capacity> b{};
    named("p");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    err.str("");
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(failing.reads, 1);
    EXPECT_EQ(err.str(), "p: nr elem: unexpected end of input\n");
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
        int n = 0;
        std::array<int, capacity> b{};
        named("p");
        const bool ok = readVector(n, b.data(), capacity);
        EXPECT_EQ(out.str(), given.prompts);
        EXPECT_EQ(err.str(), given.errors);
        ASSERT_EQ(ok, !given.elements.empty());
        if (ok) {
            EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + n), given.elements);
        }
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

} // namespace
