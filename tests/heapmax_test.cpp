#include "console_redirect.hpp"
#include "counting_new.hpp"
#include "heapmax.hpp"

#include <array>
#include <new>
#include <string>
#include <vector>

namespace {

using Heapmax = ConsoleTest;

// The runs in the order that main calls them.
constexpr std::array<bool (*)(), 3> runs = {run1, run2, run3};
constexpr int runCount = static_cast<int>(runs.size());

// One dialog for each run, as typed and as written.
struct Dialog {
    const char* typed;
    const char* written;
};

const std::array<Dialog, runs.size()> sample = {{
    {"3 4 9 2", "nr elem = v[1] = v[2] = v[3] = vector is 4 9 2 \nMax is 9"},
    {"2 5 1", "nr elem = v[1] = v[2] = vector is 5 1 \nMax is 5"},
    {"1 7", "nr elem = v[1] = vector is 7 \nMax is 7"},
}};

// What the sample's first count dialogs type and write.
std::string typedBefore(int count)
{
    std::string typed;
    for (int i = 0; i < count; i++) {
        typed += std::string(sample.at(static_cast<std::size_t>(i)).typed) + " ";
    }
    return typed;
}

std::string writtenBefore(int count)
{
    std::string written;
    for (int i = 0; i < count; i++) {
        written += sample.at(static_cast<std::size_t>(i)).written;
    }
    return written;
}

// The runs as main calls them: a run more, or one fewer, shows in the output or the allocations.
TEST_F(Heapmax, EachRunHoldsOneBufferOfItsCapacityAndReleasesIt)
{
    type(typedBefore(runCount));
    const Watch watch;
    EXPECT_EQ(runMain(heapmaxMain), 0);
    EXPECT_EQ(out.str(), writtenBefore(runCount));
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(arrayCalls().allocations, runCount);
    EXPECT_EQ(arrayCalls().releases, runCount);
    EXPECT_EQ(arrayCalls().mostLive, 1);
    const auto& sizes = arrayCalls().sizes;
    // Each run's buffer, not only the last.
    EXPECT_EQ(std::vector<std::size_t>(sizes.begin(), sizes.begin() + runCount),
              std::vector<std::size_t>(runs.size(), heapmaxCapacity * sizeof(int)));
}

// Every run takes a count of heapmaxCapacity, the whole buffer.
TEST_F(Heapmax, EachRunTakesAsManyAsItsCapacity)
{
    std::string typed;
    std::string written;
    for (int run = 1; run <= runCount; run++) {
        typed += std::to_string(heapmaxCapacity);
        written += "nr elem = ";
        std::string echo = "vector is ";
        for (int i = 1; i <= heapmaxCapacity; i++) {
            const int element = run * 1000 + i;
            typed += " " + std::to_string(element);
            written += "v[" + std::to_string(i) + "] = ";
            echo += std::to_string(element) + " ";
        }
        typed += "\n";
        written += echo + "\nMax is " + std::to_string(run * 1000 + heapmaxCapacity);
    }
    type(typed);
    EXPECT_EQ(runMain(heapmaxMain), 0);
    EXPECT_EQ(out.str(), written);
    EXPECT_EQ(err.str(), "");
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
    type(typedBefore(runCount));
    const Watch watch(1);
    EXPECT_THROW(runs.at(static_cast<std::size_t>(GetParam() - 1))(), std::bad_alloc);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(arrayCalls().allocations, 1);
    EXPECT_EQ(arrayCalls().live, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, HeapmaxOutOfMemory, testing::Range(1, runCount + 1), runName);

// Bad input in any run stops the program there with its one error line, that run's buffer
// released, no maximum for it and no later run started.
class HeapmaxBadInput : public ConsoleTest, public testing::WithParamInterface<int> {};

TEST_P(HeapmaxBadInput, ReleasesTheRunsBufferAndStartsNoLaterRun)
{
    const int run = GetParam();
    const std::string above = std::to_string(heapmaxCapacity + 1);
    struct Fault {
        std::string typed; // in the failing run
        std::string line;
    };
    const std::array<Fault, 3> faults = {{
        {"3 4 x", "heapmax: v[2]: not an integer: \"x\"\n"},
        {above + " 1",
         "heapmax: nr elem must be from 1 to " + std::to_string(heapmaxCapacity) + ", got " +
             above + "\n"},
        {"3 4", "heapmax: v[2]: unexpected end of input\n"},
    }};
    for (const Fault& fault : faults) {
        SCOPED_TRACE("run " + std::to_string(run) + " typed " + fault.typed);
        type(typedBefore(run - 1) + fault.typed);
        out.str("");
        err.str("");
        const Watch watch;
        EXPECT_EQ(runMain(heapmaxMain), 1);
        EXPECT_EQ(arrayCalls().allocations, run);
        EXPECT_EQ(arrayCalls().live, 0);
        const std::string before = writtenBefore(run - 1);
        EXPECT_EQ(out.str().substr(0, before.size()), before);
        EXPECT_EQ(out.str().find("Max is", before.size()), std::string::npos);
        EXPECT_EQ(err.str(), fault.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, HeapmaxBadInput, testing::Range(1, runCount + 1), runName);

} // namespace
