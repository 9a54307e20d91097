#include "console_redirect.hpp"
#include "counting_new.hpp"
#include "heapmax.hpp"
#include "program.hpp"
#include "reader.hpp"
#include "stackmax.hpp"
#include "test_input.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

namespace {

#ifdef _WIN32
const char* const nullDevice = "NUL";
#else
const char* const nullDevice = "/dev/null";
#endif

struct Entry {
    const char* name;
    int (*main)(int, char**);
    const char* typed;
};

// Runs a program as its main does, in a death test's child, with standard input from the file
// `input` and standard output thrown away. With failAt, the array allocation that comes
// failAt-th from the start of main fails, and the child leaves with the program's exit status;
// without, it leaves with the number of allocations that the program made.
[[noreturn]] void runAsMain(const Entry& program, const std::string& input, int failAt)
{
    if (std::freopen(input.c_str(), "r", stdin) == nullptr ||
        std::freopen(nullDevice, "w", stdout) == nullptr) {
        std::_Exit(99);
    }
    const Watch watch(failAt);
    const int status = program.main(0, nullptr);
    std::_Exit(failAt == 0 ? arrayCalls().allocations : status);
}

int exitCode(int status)
{
    for (int code = 0; code < 256; code++) {
        if (testing::ExitedWithCode(code)(status)) {
            return code;
        }
    }
    return -1;
}

// More than either program makes with any standard library here.
constexpr int mostAllocations = 16;

// How many array allocations the program makes from the start of main on, learnt from a death
// test. Only this process learns it: a child started anew for each death test (the Windows way)
// runs the same statements, whatever it learns.
int allocationsMade(const Entry& program, const std::string& input)
{
    int made = -1;
    EXPECT_EXIT(
        runAsMain(program, input, 0),
        [&made](int status) {
            made = exitCode(status);
            return true;
        },
        "");
    return made;
}

// With the failAt-th allocation failing, the program ends with one line and status 1, or runs to
// its end where it makes fewer.
void expectEnd(const Entry& program, const std::string& input, int failAt, int made)
{
    const bool fails = failAt <= made;
    const std::string outOfMemory = std::string("^") + program.name + ": out of memory\n$";
    EXPECT_EXIT(runAsMain(program, input, failAt),
                testing::ExitedWithCode(fails ? 1 : 0),
                fails ? outOfMemory : std::string("^$"))
        << "allocation " << failAt << " of " << made;
}

class FromMain : public testing::TestWithParam<Entry> {};

// Every allocation from the start of main on, the streams' set-up included, may fail.
TEST_P(FromMain, EachAllocationThatFailsEndsWithOutOfMemory)
{
    const Entry& program = GetParam();
    // In the test's working folder, the build tree: another build's tests run beside these.
    const std::string input = std::string(program.name) + ".in";
    std::ofstream(input) << program.typed;
    const int made = allocationsMade(program, input);
    EXPECT_LT(made, mostAllocations);
    for (int k = 1; k <= mostAllocations; k++) {
        expectEnd(program, input, k, made);
    }
    (void)std::remove(input.c_str());
}

INSTANTIATE_TEST_SUITE_P(Programs,
                         FromMain,
                         testing::Values(Entry{"heapmax", heapmaxMain, "3 4 9 2 2 5 1 1 7\n"},
                                         Entry{"stackmax", stackmaxMain, "4 12 -7 30 5\n"}),
                         [](const testing::TestParamInfo<Entry>& tested) {
                             return tested.param.name;
                         });

// A new handler of the caller's own, which a program's run must leave as it found it.
void callersHandler()
{
    std::_Exit(98);
}

// Runs a program as its main does, with callersHandler set before it; leaves with 0 where that is
// the handler afterwards.
[[noreturn]] void runAfterHandler(const Entry& program, const std::string& input)
{
    if (std::freopen(input.c_str(), "r", stdin) == nullptr ||
        std::freopen(nullDevice, "w", stdout) == nullptr) {
        std::_Exit(99);
    }
    std::set_new_handler(callersHandler);
    program.main(0, nullptr);
    std::_Exit(std::get_new_handler() == callersHandler ? 0 : 1);
}

TEST_P(FromMain, PutsBackTheCallersNewHandler)
{
    const Entry& program = GetParam();
    const std::string input = std::string(program.name) + ".handler.in";
    std::ofstream(input) << program.typed;
    EXPECT_EXIT(runAfterHandler(program, input), testing::ExitedWithCode(0), "");
    (void)std::remove(input.c_str());
}

// Runs heapmax's dialogs at a terminal whose screen shows all, each answer typed at its prompt,
// with the buffer of the given run failing; the new handler ends the child.
[[noreturn]] void runAtTerminalFailingIn(int run)
{
    TestInput typed({"3\n", "4\n", "9\n", "2\n", "2\n", "5\n", "1\n", "1\n", "7\n"});
    Streams screen;
    screen.atTerminal = true;
    screen.showsPrompts = true;
    screen.showsErrors = true;
    feedProgram(typed, screen);
    // Now rather than at the start of main, where its buffers would count among the allocations.
    std::ios::sync_with_stdio(false);
    const Watch watch(run);
    (void)heapmaxMain(0, nullptr);
    std::_Exit(0);
}

// At a terminal the out-of-memory line starts a screen line of its own: not at the start, where
// the cursor stands at the start of one, but after a run's maximum.
TEST(RunDialogsTest, OutOfMemoryAtATerminalStartsAScreenLineWhereItMust)
{
    EXPECT_EXIT(
        runAtTerminalFailingIn(1), testing::ExitedWithCode(1), "^heapmax: out of memory\n$");
    EXPECT_EXIT(
        runAtTerminalFailingIn(2), testing::ExitedWithCode(1), "^\nheapmax: out of memory\n$");
}

using RunDialogs = ConsoleTest;

TEST_F(RunDialogs, FinishGivesTheStatus)
{
    named("p");
    EXPECT_EQ(finish(true), 0);
    EXPECT_EQ(finish(false), 1);
    EXPECT_EQ(err.str(), "");
}

// A stream buffer that refuses every write, as a full disk does.
class Refusing : public std::streambuf {
protected:
    int_type overflow(int_type /*ch*/) override
    {
        return traits_type::eof();
    }
    std::streamsize xsputn(const char* /*s*/, std::streamsize /*n*/) override
    {
        return 0;
    }
};

TEST_F(RunDialogs, FinishReportsAWriteErrorOnce)
{
    Refusing full;
    std::cout.rdbuf(&full);
    std::cout << "Max is " << 3;
    named("p");
    EXPECT_EQ(finish(true), 1);
    EXPECT_EQ(err.str(), "p: write error\n");
}

TEST_F(RunDialogs, FinishLeavesTheDialogsLineAlone)
{
    Refusing full;
    std::cout.rdbuf(&full);
    std::cout << "nr elem = ";
    named("p");
    EXPECT_EQ(finish(false), 1);
    EXPECT_EQ(err.str(), "");
}

} // namespace
