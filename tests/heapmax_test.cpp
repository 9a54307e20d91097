#include "console_redirect.hpp"
#include "counting_new.hpp"
#include "heapmax.hpp"

#include <array>
#include <new>
#include <string>
#include <vector>

namespace {

using Heapmax = ConsoleTest;

const char* const sample = "3 4 9 2 2 5 1 1 7";
const char* const firstRun = "nr elem = v[1] = v[2] = v[3] = vector is 4 9 2 \nMax is 9";
const char* const secondRun = "nr elem = v[1] = v[2] = vector is 5 1 \nMax is 5";
const char* const thirdRun = "nr elem = v[1] = vector is 7 \nMax is 7";

// The runs as main calls them: a run more, or one fewer, shows in the output or the allocations.
TEST_F(Heapmax, EachRunHoldsOneBufferOfTenAndReleasesIt)
{
    type(sample);
    const Watch watch;
    EXPECT_EQ(runMain(heapmaxMain), 0);
    EXPECT_EQ(out.str(), std::string(firstRun) + secondRun + thirdRun);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(arrayCalls().allocations, 3);
    EXPECT_EQ(arrayCalls().releases, 3);
    EXPECT_EQ(arrayCalls().mostLive, 1);
    const auto& sizes = arrayCalls().sizes;
    EXPECT_EQ(std::vector<std::size_t>(sizes.begin(), sizes.begin() + 3),
              std::vector<std::size_t>(3, 40U)); // each run's buffer, not only the last
}

// "run1" to "run3", as the runs are named.
std::string runName(const testing::TestParamInfo<int>& tested)
{
    return "run" + std::to_string(tested.param);
}

// A buffer that cannot be had: the run writes nothing and holds nothing. (The program itself ends
// at once with "out of memory", after what the earlier runs wrote, as its tests from main show.)
class HeapmaxOutOfMemory : public ConsoleTest, public testing::WithParamInterface<int> {};

TEST_P(HeapmaxOutOfMemory, StopsThereWithNothingHeld)
{
    const std::array<bool (*)(), 3> runs = {run1, run2, run3};
    type(sample);
    const Watch watch(1);
    EXPECT_THROW(runs.at(static_cast<std::size_t>(GetParam() - 1))(), std::bad_alloc);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(arrayCalls().allocations, 1);
    EXPECT_EQ(arrayCalls().live, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, HeapmaxOutOfMemory, testing::Values(1, 2, 3), runName);

// Bad input in any run stops the program there with that run's buffer released.
class HeapmaxBadInput : public ConsoleTest, public testing::WithParamInterface<int> {};

TEST_P(HeapmaxBadInput, ReleasesTheRunsBuffer)
{
    const int run = GetParam();
    const std::array<const char*, 3> typed = {"3 4 x", "3 4 9 2 11", "3 4 9 2 2 5 1 1"};
    type(typed.at(static_cast<std::size_t>(run - 1)));
    const Watch watch;
    EXPECT_EQ(runMain(heapmaxMain), 1);
    EXPECT_EQ(arrayCalls().allocations, run);
    EXPECT_EQ(arrayCalls().live, 0);
    EXPECT_NE(err.str().rfind("heapmax: ", 0), std::string::npos);
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1); // one line
}

INSTANTIATE_TEST_SUITE_P(Runs, HeapmaxBadInput, testing::Values(1, 2, 3), runName);

} // namespace
