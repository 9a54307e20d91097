#include "array_console.hpp"
#include "console_redirect.hpp"
#include "reader.hpp"
#include "test_input.hpp"

#include <array>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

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

} // namespace
