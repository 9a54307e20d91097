#include "output.hpp"

#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace {

// Takes limit characters, then refuses every write, as a full disk does; its sync fails if
// syncFails says so.
class Limited : public std::streambuf {
public:
    Limited(std::size_t taking, bool failingSync) : limit(taking), syncFails(failingSync) {}
    std::string taken;
    int offered = 0; // characters offered after the limit

protected:
    int_type overflow(int_type ch) override
    {
        if (taken.size() == limit) {
            offered++;
            return traits_type::eof();
        }
        taken += traits_type::to_char_type(ch);
        return ch;
    }
    int sync() override
    {
        return syncFails ? -1 : 0;
    }

private:
    std::size_t limit;
    bool syncFails;
};

// Points std::cout at a buffer for one test, and puts it back with a clean state.
class Output : public testing::Test {
protected:
    void use(std::streambuf& buffer)
    {
        old = std::cout.rdbuf(&buffer);
    }
    void TearDown() override
    {
        std::cout.rdbuf(old);
        std::cout.clear();
    }

private:
    std::streambuf* old = nullptr;
};

TEST_F(Output, WritesHeadNumberAndTail)
{
    Limited buffer(100, false);
    use(buffer);
    writeNumber("v[", 10, "] = ");
    writeNumber("", -2147483648, " ");
    writeNumber("Max is ", 2147483647, "");
    EXPECT_EQ(buffer.taken, "v[10] = -2147483648 Max is 2147483647");
    EXPECT_TRUE(flushOutput());
}

// However long the texts around it, the number is written whole.
TEST_F(Output, TextsOfAnyLength)
{
    Limited buffer(1000, false);
    use(buffer);
    const std::string head(100, 'h');
    const std::string tail(100, 't');
    writeNumber(head, -2147483647, tail);
    EXPECT_EQ(buffer.taken, head + "-2147483647" + tail);
}

TEST_F(Output, AWriteThatFailsMarksTheStreamAndEndsTheWriting)
{
    Limited buffer(3, false);
    use(buffer);
    writeNumber("v[", 10, "] = ");
    EXPECT_TRUE(std::cout.bad());
    writeNumber("v[", 11, "] = ");
    EXPECT_EQ(buffer.taken, "v[1");
    EXPECT_EQ(buffer.offered, 1);
    EXPECT_FALSE(flushOutput());
}

TEST_F(Output, AFlushThatFailsMarksTheStream)
{
    Limited buffer(100, true);
    use(buffer);
    writeNumber("", 1, "");
    EXPECT_FALSE(flushOutput());
    EXPECT_TRUE(std::cout.bad());
}

} // namespace
