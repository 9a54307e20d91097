#include "reader.hpp"
#include "scanner.hpp"
#include "test_input.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// A number's value that the scanner need not give exactly: any past the 32-bit range on its side.
constexpr std::int64_t above = INT64_MAX;
constexpr std::int64_t below = INT64_MIN;

// The screen showed no typing past what the scanner had taken when the prompt was written.
constexpr std::int64_t atPrompt = -1;

// An answer has come from the typed line.
constexpr bool answered = true;

// One call and what it must leave: a scan and what it gives, or the drop of the rest of a refused
// line; the reader's position and the typed line after it.
struct Step {
    bool drop = false;
    Scan kind = Scan::ended;
    std::int64_t value = 0;
    std::string token;
    std::string digits; // a number's, kept only for a count
    std::int64_t taken = 0;
    bool hasAnswer = false;
    std::int64_t shown = atPrompt; // where the screen showed the typing up to

    [[nodiscard]] Step shownUpTo(std::int64_t at) const
    {
        Step seen = *this;
        seen.shown = at;
        return seen;
    }
};

Step number(std::int64_t value,
            std::string token,
            std::string digits,
            std::int64_t taken,
            bool hasAnswer = false)
{
    Step step;
    step.kind = Scan::number;
    step.value = value;
    step.token = std::move(token);
    step.digits = std::move(digits);
    step.taken = taken;
    step.hasAnswer = hasAnswer;
    return step;
}

Step bad(std::string token, std::int64_t taken, bool hasAnswer = false)
{
    Step step;
    step.kind = Scan::notNumber;
    step.token = std::move(token);
    step.taken = taken;
    step.hasAnswer = hasAnswer;
    return step;
}

Step emptyLine(std::int64_t taken)
{
    Step step;
    step.kind = Scan::emptyLine;
    step.taken = taken;
    return step;
}

Step ended(std::int64_t taken, bool hasAnswer = false)
{
    Step step;
    step.taken = taken;
    step.hasAnswer = hasAnswer;
    return step;
}

Step dropped(std::int64_t taken)
{
    Step step;
    step.drop = true;
    step.taken = taken;
    return step;
}

struct Case {
    const char* name;
    std::vector<std::string> typed; // a file's text, or the chunks typed at a terminal
    std::vector<Step> steps;
    std::string rest;       // what is left unread after the last step
    bool canonical = false; // a terminal in canonical mode, where Ctrl-D cuts a chunk short
};

// A kind of scan by name, so that a failure says which it got.
const char* nameOf(Scan kind)
{
    switch (kind) {
    case Scan::number:
        return "number";
    case Scan::emptyLine:
        return "empty line";
    case Scan::notNumber:
        return "not a number";
    case Scan::ended:
        return "ended";
    }
    return "?";
}

std::string text(const Token& token)
{
    EXPECT_LE(token.length, token.text.size());
    return {token.text.data(), std::min(token.length, token.text.size())};
}

void checkValue(std::int64_t value, std::int64_t expected)
{
    if (expected == above) {
        EXPECT_GT(value, INT32_MAX);
    } else if (expected == below) {
        EXPECT_LT(value, INT32_MIN);
    } else {
        EXPECT_EQ(value, expected);
    }
}

// Runs a case's steps over its typing, brought at most readSize bytes per read.
void runSteps(const Case& given, bool atTerminal, std::size_t readSize, bool keepDigits)
{
    TestInput source(given.typed, readSize);
    source.inCanonicalMode = given.canonical;
    Reader input;
    input.readFrom(source);
    bool lineAnswered = false;
    int at = 0;
    for (const Step& step : given.steps) {
        at++;
        SCOPED_TRACE("step " + std::to_string(at));
        if (step.drop) {
            dropLine(input, lineAnswered);
        } else {
            const std::int64_t shown = step.shown == atPrompt ? input.position() : step.shown;
            const Scanned scanned = scanAnswer(input, atTerminal, lineAnswered, shown, keepDigits);
            EXPECT_STREQ(nameOf(scanned.kind), nameOf(step.kind));
            EXPECT_EQ(text(scanned.token), step.token);
            if (step.kind == Scan::number) {
                checkValue(scanned.value, step.value);
                EXPECT_EQ(text(scanned.digits), keepDigits ? step.digits : "");
            }
        }
        EXPECT_EQ(input.position(), step.taken);
        EXPECT_EQ(lineAnswered, step.hasAnswer);
    }
    std::string typed;
    for (const std::string& chunk : given.typed) {
        typed += chunk;
    }
    EXPECT_EQ(typed.substr(static_cast<std::size_t>(input.position())), given.rest);
    EXPECT_EQ(input.peek(),
              given.rest.empty() ? Reader::end : static_cast<unsigned char>(given.rest.front()));
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Each case runs with a count's digits kept and without. From a file it is read whole and in reads
// of a few bytes, so that every run of blanks, zeros or digits also ends and goes on at a read's
// end; at a terminal with each chunk read whole, as a Windows console brings a line, and one byte
// per read, as a POSIX terminal is read, the rest of the chunk waiting in the terminal's queue.
void runCase(const Case& given, bool atTerminal)
{
    const std::vector<std::size_t> sizes =
        atTerminal ? std::vector<std::size_t>{TestInput::whole, 1}
                   : std::vector<std::size_t>{TestInput::whole, 1, 3, 8};
    for (const std::size_t readSize : sizes) {
        for (const bool keepDigits : {false, true}) {
            SCOPED_TRACE("reads of " + std::to_string(readSize) +
                         (keepDigits ? ", digits kept" : ""));
            runSteps(given, atTerminal, readSize, keepDigits);
        }
    }
}

class ScanFromAFile : public testing::TestWithParam<Case> {};

TEST_P(ScanFromAFile, GivesEachAnswerAndTakesNoMore)
{
    runCase(GetParam(), false);
}

class ScanAtATerminal : public testing::TestWithParam<Case> {};

TEST_P(ScanAtATerminal, GivesEachAnswerAndTakesNoMore)
{
    runCase(GetParam(), true);
}

// White space of every kind goes before an answer; from a file a line end is white space like any
// other.
INSTANTIATE_TEST_SUITE_P(
    WhiteSpace,
    ScanFromAFile,
    testing::Values(Case{"EveryKind",
                         {"\n\n 3\t\t4\r\n\r\n9\v2\f"},
                         {number(3, "3", "3", 4),
                          number(4, "4", "4", 7),
                          number(9, "9", "9", 12),
                          number(2, "2", "2", 14),
                          ended(15)},
                         ""},
                    Case{"Only", {" \n\t"}, {ended(3)}, ""},
                    Case{"NothingAtAll", {""}, {ended(0), ended(0)}, ""},
                    // Long runs, taken several bytes at a step, with another byte inside them, and
                    // a run that ends the input.
                    Case{"LongRuns",
                         {"                  \t                 000000000000000000000000000000000"
                          "0000000001000 \n\n                    \n 7            "},
                         {number(1000, "000000000000000000000", "1000", 82),
                          number(7, "7", "7", 108),
                          ended(120)},
                         ""}),
    caseName);

// A sign and leading zeros are part of a number's token, but not of its digits; from a file a
// number ends at its last digit.
INSTANTIATE_TEST_SUITE_P(
    Numbers,
    ScanFromAFile,
    testing::Values(
        Case{"PlusAndLeadingZeros",
             {"007 +5"},
             {number(7, "007", "7", 3), number(5, "+5", "5", 6)},
             ""},
        Case{"SignedZeros",
             {"-0 +0 0"},
             {number(0, "-0", "", 2), number(0, "+0", "", 5), number(0, "0", "", 7)},
             ""},
        Case{"Limits",
             {"-2147483648 2147483647"},
             {number(INT32_MIN, "-2147483648", "2147483648", 11),
              number(INT32_MAX, "2147483647", "2147483647", 22)},
             ""},
        Case{"LimitsWithLeadingZeros",
             {"-0002147483648 +00000000002147483647"},
             {number(INT32_MIN, "-0002147483648", "2147483648", 14),
              number(INT32_MAX, "+00000000002147483647", "2147483647", 36)},
             ""},
        // Leading zeros past the 21 bytes of a token, then digits.
        Case{"LeadingZerosPastTheToken",
             {"-0000000000000000000000000000042 00000000000000000000000000000000000009 "},
             {number(-42, "-00000000000000000000", "42", 32),
              number(9, "000000000000000000000", "9", 71)},
             " "},
        Case{"LongZero",
             {"-0000000000000000000000000000"},
             {number(0, "-00000000000000000000", "", 29), ended(29)},
             ""},
        Case{"EndsAtItsLastDigit",
             {"12abc"},
             {number(12, "12", "12", 2), bad("abc", 5), ended(5)},
             ""},
        Case{"DecimalPoint", {"3.5 2"}, {number(3, "3", "3", 1), bad(".5", 3)}, " 2"}),
    caseName);

// Past 32 bits a number's value stays beyond the range with its sign, however many digits follow,
// and a count keeps its first 21 digits that are not leading zeros.
INSTANTIATE_TEST_SUITE_P(
    Past32Bits,
    ScanFromAFile,
    testing::Values(
        Case{"LastDigitUp", {"2147483648"}, {number(above, "2147483648", "2147483648", 10)}, ""},
        Case{
            "LastDigitDown", {"-2147483649"}, {number(below, "-2147483649", "2147483649", 11)}, ""},
        Case{"OneMore", {"2147483649 "}, {number(above, "2147483649", "2147483649", 10)}, " "},
        Case{"TenTimes", {"21474836480"}, {number(above, "21474836480", "21474836480", 11)}, ""},
        Case{"TenTimesBelow",
             {"-21474836489"},
             {number(below, "-21474836489", "21474836489", 12)},
             ""},
        Case{"FarBelow", {"-99999999999"}, {number(below, "-99999999999", "99999999999", 12)}, ""},
        Case{"StopsGrowing",
             {"214748364899999999999"},
             {number(above, "214748364899999999999", "214748364899999999999", 21)},
             ""},
        Case{"ManyDigits",
             {"99999999999999999999999 5"},
             {number(above, "999999999999999999999", "999999999999999999999", 23),
              number(5, "5", "5", 25)},
             ""},
        Case{"DigitsPastTheKeptOnes",
             {"1" + std::string(100, '0') + " 5"},
             {number(above, "100000000000000000000", "100000000000000000000", 101),
              number(5, "5", "5", 103)},
             ""},
        // The token is full of zeros long before the digits are.
        Case{"ZerosThenManyDigits",
             {"-000000000000000000000000123456789012345678901234 "},
             {number(below, "-00000000000000000000", "123456789012345678901", 49)},
             " "}),
    caseName);

// From a file a bad token ends at white space or after the 21 bytes that it keeps, one more than
// its error line shows; a sign counts among them. Every byte that is not white space is a token's,
// a NUL too.
INSTANTIATE_TEST_SUITE_P(
    BadTokens,
    ScanFromAFile,
    testing::Values(
        Case{"LetterFirst", {"x1 2"}, {bad("x1", 2), number(2, "2", "2", 4)}, ""},
        Case{"SignAtTheEnd", {"-"}, {bad("-", 1), ended(1)}, ""},
        Case{"SignAlone", {"- 5"}, {bad("-", 1), number(5, "5", "5", 3)}, ""},
        Case{"TwoSigns", {"++5"}, {bad("++5", 3)}, ""},
        Case{"ControlBytes",
             {"a\0b\x08\x0e\x1f\x7f\x80\xff c"s},
             {bad("a\0b\x08\x0e\x1f\x7f\x80\xff"s, 9), bad("c", 11)},
             ""},
        Case{"TwentyBytes",
             {"abcdefghijklmnopqrst"},
             {bad("abcdefghijklmnopqrst", 20), ended(20)},
             ""},
        Case{"TwentyOneBytes",
             {"abcdefghijklmnopqrstu"},
             {bad("abcdefghijklmnopqrstu", 21), ended(21)},
             ""},
        Case{"CutAfterTwentyOne",
             {"abcdefghijklmnopqrstuvwxyz"},
             {bad("abcdefghijklmnopqrstu", 21)},
             "vwxyz"},
        Case{"SignCounts", {"+bcdefghijklmnopqrstuv"}, {bad("+bcdefghijklmnopqrstu", 21)}, "v"}),
    caseName);

// A token that goes on far longer than it keeps, as `yes` writes one into a pipe, is read no
// further than the read that brought its 21st byte.
TEST(ScannerTest, ReadsALongBadTokenNoFurtherThanItKeeps)
{
    TestInput source({std::string(64000, 'y')}, 64);
    Reader input;
    input.readFrom(source);
    bool lineAnswered = false;
    const Scanned scanned = scanAnswer(input, false, lineAnswered, 0, false);
    EXPECT_STREQ(nameOf(scanned.kind), nameOf(Scan::notNumber));
    EXPECT_EQ(text(scanned.token), std::string(21, 'y'));
    EXPECT_EQ(input.position(), 21);
    EXPECT_EQ(source.reads, 1);
}

// At a terminal an answer is the whole typed token, however long; the rest of its line goes with a
// refused one.
INSTANTIATE_TEST_SUITE_P(
    Tokens,
    ScanAtATerminal,
    testing::Values(Case{"DecimalPoint", {"3.5 2\n"}, {bad("3.5", 3), dropped(6)}, ""},
                    Case{"NumberThenLetters", {"12abc\n"}, {bad("12abc", 5), dropped(6)}, ""},
                    Case{"SignInside", {"4-5\n"}, {bad("4-5", 3), dropped(4)}, ""},
                    Case{"SignAlone", {"+\n"}, {bad("+", 1), dropped(2)}, ""},
                    Case{"LongTokenTakenWhole",
                         {"abcdefghijklmnopqrstuvwxyz 5\n"},
                         {bad("abcdefghijklmnopqrstu", 26), dropped(29)},
                         ""},
                    Case{"OutOfRange",
                         {"2147483648 5\n", "6\n"},
                         {number(above, "2147483648", "2147483648", 10, answered),
                          dropped(13),
                          number(6, "6", "6", 14, answered)},
                         "\n"}),
    caseName);

// An empty line, Enter alone or blanks only, is one answer; the line end after the answers of a
// line is none, and neither is the LF of a CR LF. CR alone ends a line, as raw type-ahead brings
// it.
INSTANTIATE_TEST_SUITE_P(
    EmptyLines,
    ScanAtATerminal,
    testing::Values(
        Case{"EnterAlone", {"\n", "7\n"}, {emptyLine(1), number(7, "7", "7", 2, answered)}, "\n"},
        Case{"AfterTheAnswersOfALine",
             {"2 4\n", "\n", "5\n"},
             {number(2, "2", "2", 1, answered),
              number(4, "4", "4", 3, answered),
              emptyLine(5),
              number(5, "5", "5", 6, answered)},
             "\n"},
        Case{"BlanksOnly",
             {" \t \n", "5\n"},
             {emptyLine(4), number(5, "5", "5", 5, answered)},
             "\n"},
        Case{"CrLf",
             {"2\r\n", "\r\n", "7 8\r\n"},
             {number(2, "2", "2", 1, answered),
              emptyLine(4),
              number(7, "7", "7", 6, answered),
              number(8, "8", "8", 8, answered)},
             "\r\n"},
        Case{"CrAlone",
             {"4\r", "\r", "5\r"},
             {number(4, "4", "4", 1, answered), emptyLine(3), number(5, "5", "5", 4, answered)},
             "\r"},
        Case{"CrEndsARefusedLine",
             {"x 6\r", "5\r"},
             {bad("x", 1), dropped(4), number(5, "5", "5", 5, answered)},
             "\r"},
        // A refused answer's line, once dropped, has no answer: an empty line is one again.
        Case{"AfterADroppedLine",
             {"4 x\n", "\n", "5\n"},
             {number(4, "4", "4", 1, answered),
              bad("x", 3, answered),
              dropped(4),
              emptyLine(5),
              number(5, "5", "5", 6, answered)},
             "\n"}),
    caseName);

// An empty line counts only if its line end comes after the typing that the screen showed before
// the prompt: one pasted or typed ahead stood there already.
INSTANTIATE_TEST_SUITE_P(
    Shown,
    ScanAtATerminal,
    testing::Values(
        Case{"TypedAfterThePrompt",
             {"3\n\n4\n"},
             {number(3, "3", "3", 1, answered), emptyLine(3), number(4, "4", "4", 4, answered)},
             "\n"},
        Case{"ShownBeforeThePrompt",
             {"3\n\n4\n"},
             {number(3, "3", "3", 1, answered), number(4, "4", "4", 4, answered).shownUpTo(3)},
             "\n"},
        Case{"EndsJustAfterWhatWasShown",
             {"3\n\n4\n"},
             {number(3, "3", "3", 1, answered), emptyLine(3).shownUpTo(2)},
             "4\n"},
        Case{"TypedBeforeTheFirstPrompt",
             {"\n5\n"},
             {number(5, "5", "5", 2, answered).shownUpTo(1)},
             "\n"}),
    caseName);

// In canonical mode what Ctrl-D hands over ends there: a bad token that it cuts short, and the rest
// of its line, end where the typing stops, and the next chunk is the next answer. A number goes on,
// as the screen shows it. Otherwise the person is still typing: the token and the line go on in the
// next chunk. The end of input cuts short whatever it finds.
INSTANTIATE_TEST_SUITE_P(
    CutByCtrlD,
    ScanAtATerminal,
    testing::Values(
        Case{"BadToken",
             {"1 x", "4\n"},
             {number(1, "1", "1", 1, answered),
              bad("x", 3, answered),
              dropped(3),
              number(4, "4", "4", 4, answered)},
             "\n",
             true},
        Case{"RestOfARefusedLine",
             {"x 6 ", "4\n"},
             {bad("x", 1), dropped(4), number(4, "4", "4", 5, answered)},
             "\n",
             true},
        Case{"RestAfterARefusedNumber",
             {"11 ", "2\n"},
             {number(11, "11", "11", 2, answered), dropped(3), number(2, "2", "2", 4, answered)},
             "\n",
             true},
        Case{"NumberGoesOn", {"5", "6\n"}, {number(56, "56", "56", 2, answered)}, "\n", true},
        Case{"NotCanonicalTokenGoesOn", {"x", "y\n"}, {bad("xy", 2), dropped(3)}, ""},
        Case{"NotCanonicalDropsToTheLineEnd",
             {"x ", "4\n", "5\n"},
             {bad("x", 1), dropped(4), number(5, "5", "5", 5, answered)},
             "\n"},
        Case{"EndCutsANumberShort",
             {"5", ""},
             {number(5, "5", "5", 1, answered), ended(1, answered)},
             ""},
        Case{"EndCutsATokenShort", {"ab", ""}, {bad("ab", 2), dropped(2), ended(2)}, ""},
        Case{"EndAfterEnter", {"\n", ""}, {emptyLine(1), ended(1)}, ""}),
    caseName);

} // namespace
