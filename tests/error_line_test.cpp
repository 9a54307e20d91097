/*
 * Checks the exact text composeErrorLine builds from a program name and a Fault. The helpers make
 * Scanned values by hand, so no input is read. Most faults run through one parameterized test as a
 * table of Fault and expected line. The read error and the overlong line have tests of their own,
 * as their expected text has to be computed.
 */
#include "error_line.hpp"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// Text longer than the token's array is cut to fit, and length counts what was kept, not what was
// typed.
Token token(std::string_view typed)
{
    Token result;
    result.length = std::min(typed.size(), result.text.size());
    for (std::size_t at = 0; at < std::min(typed.size(), result.text.size()); at++) {
        result.text.at(at) = typed[at];
    }
    return result;
}

// The name becomes the end of the test's name, so it must be unique in the table and hold just
// letters, digits and underscores.
struct Case {
    const char* name;
    Fault fault;
    const char* line;
};

Scanned notANumber(std::string_view typed)
{
    Scanned scanned;
    scanned.kind = Scan::notNumber;
    scanned.token = token(typed);
    return scanned;
}

Scanned count(std::int64_t value, std::string_view digits)
{
    Scanned scanned;
    scanned.kind = Scan::number;
    scanned.value = value;
    scanned.digits = token(digits);
    return scanned;
}

const Scanned plain = notANumber("x");
const Scanned escaped = notANumber("a\"\\\x01\x7f");
const Scanned twentyShown = notANumber("abcdefghijklmnopqrst");
// Needs a token array with room for 21 characters; with room for 20, token() would make this the
// same as twentyShown.
const Scanned cutShort = notANumber("abcdefghijklmnopqrstu"); // 21 kept: one more than shown
const Scanned zeroCount = count(0, "");
// The value, -4294967296, does not match the digits on purpose: the expected line takes its minus
// sign from the value and its first 20 digits from the text. The low 32 bits of the value are
// zero, so cutting it to 32 bits would lose the sign.
const Scanned hugeCount = count(-(std::int64_t{1} << 32), "123456789012345678901");

class ComposeErrorLine : public testing::TestWithParam<Case> {};

TEST_P(ComposeErrorLine, SaysTheFault)
{
    EXPECT_EQ(composeErrorLine("prog", GetParam().fault).view(), GetParam().line);
}

// A Fault here lists the reason, the index of the answer, the scanned input and the largest count
// allowed. countIndex makes the line say "nr elem" where another index, such as 3, gives "v[3]".
// The faults hold the addresses of the constants above, which therefore have to live until the
// tests run.
INSTANTIATE_TEST_SUITE_P(
    Reasons,
    ComposeErrorLine,
    testing::Values(Case{"NotAnInteger",
                         {Reason::notInteger, 3, &plain},
                         "prog: v[3]: not an integer: \"x\"\n"},
                    Case{"CountNotAnInteger",
                         {Reason::notInteger, countIndex, &plain},
                         "prog: nr elem: not an integer: \"x\"\n"},
                    Case{"TokenEscaped",
                         {Reason::notInteger, 1, &escaped},
                         "prog: v[1]: not an integer: \"a\\x22\\x5c\\x01\\x7f\"\n"},
                    Case{"TokenOfTwentyWhole",
                         {Reason::notInteger, 1, &twentyShown},
                         "prog: v[1]: not an integer: \"abcdefghijklmnopqrst\"\n"},
                    Case{"LongerTokenCut",
                         {Reason::notInteger, 1, &cutShort},
                         "prog: v[1]: not an integer: \"abcdefghijklmnopqrst...\"\n"},
                    Case{"OutOfRange",
                         {Reason::outOfRange, 2147483647},
                         "prog: v[2147483647]: out of range (-2147483648 to 2147483647)\n"},
                    Case{"CountOutOfRange",
                         {Reason::countOutOfRange, countIndex, &zeroCount, 10},
                         "prog: nr elem must be from 1 to 10, got 0\n"},
                    Case{"CountPast32Bits",
                         {Reason::countOutOfRange, countIndex, &hugeCount, 100},
                         "prog: nr elem must be from 1 to 100, got -12345678901234567890...\n"},
                    Case{"EndOfInput",
                         {Reason::endOfInput, countIndex},
                         "prog: nr elem: unexpected end of input\n"},
                    Case{"OutOfMemory", {Reason::outOfMemory}, "prog: out of memory\n"},
                    Case{"WriteError", {Reason::writeError}, "prog: write error\n"}),
    [](const testing::TestParamInfo<Case>& tested) { return tested.param.name; });

// The wording for EIO differs between systems, so the expected line asks strerror for it.
TEST(ComposeErrorLineTest, ReadErrorGivesTheSystemsReason)
{
    Fault fault;
    fault.reason = Reason::readError;
    fault.answer = 4;
    fault.error = EIO;
    EXPECT_EQ(composeErrorLine("prog", fault).view(),
              std::string("prog: v[4]: read error: ") +
                  std::strerror(EIO) + // NOLINT(concurrency-mt-unsafe): one thread
                  "\n");
}

// The name alone overfills the line, so nothing of "write error" is left and the last place goes
// to the newline. The 1000 characters must be at least ErrorLine::size - 1 for this to hold.
TEST(ComposeErrorLineTest, TextPastTheBufferIsCutAndTheLineStillEnds)
{
    const std::string longName(1000, 'a');
    Fault fault;
    fault.reason = Reason::writeError;
    const ErrorLine line = composeErrorLine(longName, fault);
    EXPECT_EQ(line.view(), std::string(ErrorLine::size - 1, 'a') + "\n");
}

} // namespace
