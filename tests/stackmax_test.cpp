#include "console_redirect.hpp"
#include "program.hpp"
#include "stackmax.hpp"

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>

namespace {

using Stackmax = ConsoleTest;

// As main runs it: once, leaving the rest of the input.
TEST_F(Stackmax, RunsTheDialogOnce)
{
    type("4\n12\n-7\n30\n5\n4 1 2 3 4\n");
    EXPECT_EQ(runMain(stackmaxMain), 0);
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = v[3] = v[4] = vector is 12 -7 30 5 \nMax is 30");
    EXPECT_EQ(err.str(), "");
}

// The dialog takes a count of stackmaxCapacity, the whole array, and refuses one more.
TEST_F(Stackmax, TakesAsManyAsItsCapacity)
{
    std::string typed = std::to_string(stackmaxCapacity);
    std::string written = "nr elem = ";
    std::string echo = "vector is ";
    int largest = INT_MIN;
    for (int i = 1; i <= stackmaxCapacity; i++) {
        const int element = i % 2 == 0 ? i : -i;
        largest = std::max(largest, element);
        typed += " " + std::to_string(element);
        written += "v[" + std::to_string(i) + "] = ";
        echo += std::to_string(element) + " ";
    }
    type(typed);
    EXPECT_EQ(runMain(stackmaxMain), 0);
    EXPECT_EQ(out.str(), written + echo + "\nMax is " + std::to_string(largest));
    EXPECT_EQ(err.str(), "");
}

TEST_F(Stackmax, RefusesOneAboveItsCapacity)
{
    const std::string above = std::to_string(stackmaxCapacity + 1);
    type(above + " 1");
    EXPECT_EQ(runMain(stackmaxMain), 1);
    EXPECT_EQ(out.str(), "nr elem = ");
    EXPECT_EQ(err.str(),
              "stackmax: nr elem must be from 1 to " + std::to_string(stackmaxCapacity) + ", got " +
                  above + "\n");
}

TEST_F(Stackmax, BadInputWritesNoMaximum)
{
    type("2 7 y");
    named("stackmax");
    EXPECT_FALSE(stackmaxDialog());
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = ");
    EXPECT_EQ(err.str(), "stackmax: v[2]: not an integer: \"y\"\n");
}

TEST_F(Stackmax, TypoAtATerminalIsAskedAgain)
{
    typeAtTerminal({"2\n", "7\n", "y\n", "9\n"});
    atTerminal();
    named("stackmax");
    EXPECT_TRUE(stackmaxDialog());
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = v[2] = vector is 7 9 \nMax is 9");
    EXPECT_EQ(err.str(), "stackmax: v[2]: not an integer: \"y\"\n");
}

// Holds what is written until a flush, as the standard output of a program does, and refuses the
// flush that comes failAt-th (0 for none); counts them all.
class FlushFails : public std::stringbuf {
public:
    explicit FlushFails(int failing) : failAt(failing) {}
    int flushes = 0;
    std::string shown;

protected:
    int sync() override
    {
        if (++flushes == failAt) {
            return -1;
        }
        shown += str();
        str("");
        return 0;
    }

private:
    int failAt;
};

// Whichever write fails, the first or only the last (the flush at the end), the status tells it.
TEST_F(Stackmax, WriteErrorAtTheFirstOrTheLastFlush)
{
    FlushFails counting(0);
    std::cout.rdbuf(&counting);
    type("1 1");
    ASSERT_EQ(runMain(stackmaxMain), 0);
    ASSERT_EQ(counting.shown, "nr elem = v[1] = vector is 1 \nMax is 1");
    for (const int failAt : {1, counting.flushes}) {
        FlushFails failing(failAt);
        std::cout.rdbuf(&failing);
        std::cout.clear();
        type("1 1");
        err.str("");
        EXPECT_EQ(runMain(stackmaxMain), 1) << "flush " << failAt;
        EXPECT_EQ(err.str(), "stackmax: write error\n") << "flush " << failAt;
    }
    std::cout.rdbuf(out.rdbuf());
}

} // namespace
