#include "array_console.hpp"
#include "console_redirect.hpp"

#include <array>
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

struct Refusal {
    const char* name;
    std::size_t limit; // characters taken before the writes fail
    bool syncFails;
    const char* taken;
};

class Output : public ConsoleTest, public testing::WithParamInterface<Refusal> {};

// A prompt that cannot be written, or whose flush fails, marks the stream; nothing more is written,
// and the dialog ends with its error line before it reads anything.
TEST_P(Output, AFailedWriteOrFlushEndsTheDialogBeforeItReads)
{
    const Refusal& given = GetParam();
    Limited buffer(given.limit, given.syncFails);
    std::cout.rdbuf(&buffer);
    type("1 5");
    named("p");
    int n = 0;
    std::array<int, capacity> b{};
    EXPECT_FALSE(readVector(n, b.data(), capacity));
    EXPECT_TRUE(std::cout.bad());
    EXPECT_EQ(buffer.taken, given.taken);
    EXPECT_EQ(buffer.offered, given.syncFails ? 0 : 1);
    EXPECT_EQ(err.str(), "p: write error\n");
    EXPECT_EQ(input.position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals,
                         Output,
                         testing::Values(Refusal{"Write", 3, false, "nr "},
                                         Refusal{"Flush", 100, true, "nr elem = "}),
                         caseName<Refusal>);

using Prompts = ConsoleTest;

// A prompt's number is written whole, however many digits it has.
TEST_F(Prompts, NumberedInFull)
{
    Limited buffer(2000, false);
    std::cout.rdbuf(&buffer);
    std::string typed = "100";
    for (int i = 1; i <= 100; i++) {
        typed += " 0";
    }
    type(typed);
    int n = 0;
    std::array<int, 100> b{};
    ASSERT_TRUE(readVector(n, b.data(), 100));
    EXPECT_EQ(buffer.taken.substr(0, 24), "nr elem = v[1] = v[2] = ");
    EXPECT_EQ(buffer.taken.substr(buffer.taken.size() - 17), "v[99] = v[100] = ");
}

} // namespace
