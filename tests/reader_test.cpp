#include "reader.hpp"
#include "test_input.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

enum class Run { blanks, zeros, digits };

// Takes the characters of a run through peek and take and returns the one after it, as the scanner
// does.
int skipRun(Reader& input, Run run)
{
    const auto inRun = [run](int ch) {
        return run == Run::blanks ? isSpace(ch) : run == Run::zeros ? ch == '0' : isDigit(ch);
    };
    int ch = input.peek();
    for (; inRun(ch); ch = input.peek()) {
        input.take();
    }
    return ch;
}

struct Skip {
    const char* name;
    const char* text;
    Run run;
    int next;     // the character that the skip gives
    int position; // how many characters it took
};

class ReaderSkips : public testing::TestWithParam<Skip> {};

// Each run is skipped whole, whether it lies within one read or goes on across several.
TEST_P(ReaderSkips, TakeTheRunAndGiveWhatFollows)
{
    const Skip& given = GetParam();
    for (const std::size_t readSize :
         {TestInput::whole, std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
        SCOPED_TRACE("reads of " + std::to_string(readSize));
        TestInput source({given.text}, readSize);
        Reader input;
        input.readFrom(source);
        const int next = skipRun(input, given.run);
        EXPECT_EQ(next, given.next);
        EXPECT_EQ(input.position(), given.position);
        EXPECT_EQ(input.peek(), given.next); // nothing taken past the run
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs,
    ReaderSkips,
    testing::Values(Skip{"Blanks", " \t\n\v\f\r x", Run::blanks, 'x', 7},
                    Skip{"NoBlank", "x ", Run::blanks, 'x', 0},
                    Skip{"BlanksToTheEnd", "                    ", Run::blanks, Reader::end, 20},
                    Skip{"Zeros", "0000000000000000000012", Run::zeros, '1', 20},
                    Skip{"ZerosThenBlank", "00 0", Run::zeros, ' ', 2},
                    Skip{"Digits", "12345678901234567890-", Run::digits, '-', 20},
                    Skip{"DigitsToTheEnd", "9876543210", Run::digits, Reader::end, 10},
                    Skip{"ByteAboveAscii", "  \xa0", Run::blanks, 0xa0, 2}),
    [](const testing::TestParamInfo<Skip>& tested) { return tested.param.name; });

// What the reader tells of itself stays true across the end of a read.
TEST(Reader, KnowsWhatWasTakenAndWhatIsHeldAcrossReads)
{
    TestInput source({"ab\ncd"}, 3);
    Reader input;
    input.readFrom(source);
    EXPECT_EQ(input.lastTaken(), Reader::end);
    EXPECT_EQ(input.peek(), 'a');
    EXPECT_EQ(input.held(), 3);
    EXPECT_EQ(input.lastRead(), '\n');
    EXPECT_EQ(input.waiting(), 2); // the rest of the chunk that the read began
    input.take();
    input.take();
    input.take();
    EXPECT_EQ(input.peek(), 'c'); // a second read
    EXPECT_EQ(input.lastTaken(), '\n');
    EXPECT_EQ(input.position(), 3);
    EXPECT_EQ(input.held(), 2);
    EXPECT_EQ(input.lastRead(), 'd');
    input.take();
    input.take();
    EXPECT_EQ(input.peek(), Reader::end);
    EXPECT_TRUE(input.ended());
    EXPECT_EQ(input.error(), 0);
    EXPECT_EQ(input.lastTaken(), 'd');
    EXPECT_EQ(input.position(), 5);
}

// Reading ahead, as at a terminal read one byte per read, stops at the first line end held or
// where nothing more waits, and takes nothing.
TEST(Reader, ReadsAheadUpToALineEnd)
{
    TestInput source({"12 34\n56\n", "7"}, 1);
    Reader input;
    input.readFrom(source);
    EXPECT_EQ(skipRun(input, Run::digits), ' ');
    input.readLineAhead();
    EXPECT_EQ(input.held(), 4); // " 34\n"
    EXPECT_EQ(input.lastRead(), '\n');
    input.readLineAhead();
    EXPECT_EQ(input.held(), 4);
    EXPECT_EQ(skipRun(input, Run::blanks), '3');
    EXPECT_EQ(skipRun(input, Run::digits), '\n');
    input.take();
    input.readLineAhead();
    EXPECT_EQ(input.held(), 3); // "56\n"
    EXPECT_EQ(input.position(), 6);
    EXPECT_EQ(skipRun(input, Run::digits), '\n');
    input.take();
    input.readLineAhead(); // a chunk that has not arrived: nothing waits
    EXPECT_EQ(input.held(), 0);
    EXPECT_EQ(input.peek(), '7');
}

// At a terminal in canonical mode the typing stops where Ctrl-D cut it short: all that was read is
// taken, no line end came last and nothing more waits. Not before the first read, nor after a line
// end, nor in non-canonical mode, where a person may still be typing.
TEST(Reader, SeesWhereCtrlDCutTheTypingShort)
{
    TestInput source({"ab", "c\n", "d"}, 1);
    source.inCanonicalMode = true;
    Reader input;
    input.readFrom(source);
    EXPECT_FALSE(input.atCutTyping());
    EXPECT_EQ(input.peek(), 'a');
    EXPECT_FALSE(input.atCutTyping()); // "a" held
    input.take();
    EXPECT_FALSE(input.atCutTyping()); // "b" waits
    EXPECT_EQ(input.peek(), 'b');
    input.take();
    EXPECT_TRUE(input.atCutTyping());
    source.inCanonicalMode = false;
    EXPECT_FALSE(input.atCutTyping());
    source.inCanonicalMode = true;
    EXPECT_EQ(input.peek(), 'c');
    input.take();
    EXPECT_EQ(input.peek(), '\n');
    input.take();
    EXPECT_FALSE(input.atCutTyping());
    EXPECT_EQ(input.peek(), 'd');
}

// Read one byte per read, as a terminal is, the typed line stays in the block up to its line end.
TEST(Reader, KeepsTheTypedLineUpToItsLineEnd)
{
    TestInput source({"12", " 3\n", "45"}, 1);
    Reader input;
    input.readFrom(source);
    EXPECT_EQ(skipRun(input, Run::digits), ' ');
    EXPECT_EQ(input.readSince(0), "12 ");
    EXPECT_EQ(input.readSince(1), "2 ");
    EXPECT_EQ(input.readSince(9), "");
    EXPECT_EQ(skipRun(input, Run::blanks), '3');
    EXPECT_EQ(skipRun(input, Run::digits), '\n');
    EXPECT_EQ(input.readSince(1), "2 3\n");
    input.take();
    EXPECT_EQ(input.peek(), '4');
    EXPECT_EQ(input.readSince(0), "4"); // the block starts anew after a line end
    EXPECT_EQ(input.position(), 5);
}

// A source whose reads a signal interrupts, as many times as left says, before they bring text.
class Interrupted : public TestInput {
public:
    using TestInput::TestInput;

    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        if (left > 0) {
            left--;
            errno = EINTR;
            return -1;
        }
        return TestInput::read(buffer, size);
    }

    int left = 0;
};

int signalsSeen = 0;

// A read that a signal interrupted is no failure: it is made again, after the hook, each time,
// also in reading ahead.
TEST(Reader, ReadsAgainAfterASignal)
{
    Interrupted source({"7 8\n"}, 1);
    Reader input;
    input.readFrom(source);
    signalsSeen = 0;
    input.afterSignal = [] { signalsSeen++; };
    source.left = 2;
    EXPECT_EQ(input.peek(), '7');
    EXPECT_EQ(signalsSeen, 2);
    source.left = 1;
    EXPECT_EQ(input.readLineAhead(), 0);
    EXPECT_EQ(signalsSeen, 3);
    EXPECT_EQ(input.held(), 4); // "7 8\n"
    EXPECT_EQ(input.error(), 0);
    EXPECT_FALSE(input.ended());
}

// Reads that fail, and notes what is given back.
class Failing : public Source {
public:
    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        reads++;
        if (reads == 1 && size >= 2) {
            buffer[0] = '7';
            buffer[1] = ' ';
            return 2;
        }
        errno = EIO;
        return -1;
    }

    void giveBack(std::ptrdiff_t count) override
    {
        givenBack.push_back(count);
    }

    int reads = 0;
    std::vector<std::ptrdiff_t> givenBack;
};

TEST(Reader, AFailedReadEndsTheInputWithItsErrorNumber)
{
    Failing source;
    Reader input;
    input.readFrom(source);
    EXPECT_EQ(skipRun(input, Run::digits), ' ');
    EXPECT_EQ(skipRun(input, Run::blanks), Reader::end);
    EXPECT_TRUE(input.ended());
    EXPECT_EQ(input.error(), EIO);
    EXPECT_EQ(input.peek(), Reader::end);
    EXPECT_EQ(source.reads, 2); // never asked again
}

TEST(Reader, GivesBackWhatIsHeldAndTakesNothingMore)
{
    Failing source;
    Reader input;
    input.readFrom(source);
    EXPECT_EQ(input.peek(), '7');
    input.take();
    input.giveBack();
    EXPECT_EQ(source.givenBack, std::vector<std::ptrdiff_t>{1});
    EXPECT_EQ(input.peek(), Reader::end);
    EXPECT_EQ(input.position(), 1);
    EXPECT_EQ(input.lastTaken(), '7');
    EXPECT_EQ(source.reads, 1);
}

} // namespace
