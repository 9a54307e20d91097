#include "array_console.hpp"
#include "console_redirect.hpp"
#include "reader.hpp"
#include "test_input.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The line's text for a number that does not fit in 32 bits.
const std::string outOfRange = "out of range (-2147483648 to 2147483647)";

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

struct Failed {
    const char* name;
    const char* before; // what the first read brings
    Streams streams;
    const char* prompts;
    std::string errors;
};

class FailedRead : public ConsoleTest, public testing::WithParamInterface<Failed> {};

TEST_P(FailedRead, EndsTheDialogWithTheSystemsReason)
{
    const Failed& given = GetParam();
    FailingRead failing(given.before);
    readFrom(failing);
    streams = given.streams;
    named("p");
    int n = 0;
    std::array<int, capacity> b{};
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_EQ(out.str(), given.prompts);
    EXPECT_EQ(err.str(), given.errors);
}

constexpr Streams fromAFile{};
constexpr Streams screenShowsAll{true, true, true};
constexpr Streams screenShowsPrompts{true, true, false};

INSTANTIATE_TEST_SUITE_P(
    Reads,
    FailedRead,
    testing::Values(
        Failed{
            "AtTheStart", "", fromAFile, "nr elem = ", "p: nr elem: read error: " + ioError + "\n"},
        // The digits before the failure are no answer.
        Failed{"InANumber",
               "1 1",
               fromAFile,
               "nr elem = v[1] = ",
               "p: v[1]: read error: " + ioError + "\n"},
        // At a terminal the rest of a refused answer's line is taken before its line is written:
        // a read that fails there ends the dialog with the system's reason, not with the refusal,
        // after the typing that has no line end.
        Failed{"InARefusedLine",
               "x ",
               screenShowsAll,
               "nr elem = ",
               "\np: nr elem: read error: " + ioError + "\n"},
        // As the end of input does: where standard output shows on the screen and error lines go
        // elsewhere, its screen line is ended, so that the shell's prompt starts a line of its own.
        Failed{"WithErrorsElsewhere",
               "",
               screenShowsPrompts,
               "nr elem = \n",
               "p: nr elem: read error: " + ioError + "\n"}),
    caseName<Failed>);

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

} // namespace
