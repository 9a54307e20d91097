#include "counting_new.hpp"
#include "heapmax.hpp"
#include "program.hpp"
#include "stackmax.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

#ifdef _WIN32
const char* const nullDevice = "NUL";
#else
const char* const nullDevice = "/dev/null";
#endif

struct Program {
    const char* name;
    int (*run)(Input&);
    const char* typed;
};

// Runs a program as its main does, in a death test's child, with standard input from the file
// `input` and standard output thrown away. With failAt, the array allocation that comes
// failAt-th from the start of main fails, and the child leaves with the program's exit status;
// without, it leaves with the number of allocations that the program made.
[[noreturn]] void runAsMain(const Program& p, const std::string& input, int failAt)
{
    if (std::freopen(input.c_str(), "r", stdin) == nullptr ||
        std::freopen(nullDevice, "w", stdout) == nullptr) {
        std::_Exit(99);
    }
    const Watch w(failAt);
    const int status = runProgram(p.name, p.run);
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

class FromMain : public testing::TestWithParam<Program> {};

// Every allocation from the start of main on, the streams' set-up included, may fail: each failure
// ends the program with one line and status 1, and with none the dialogs run to their end.
TEST_P(FromMain, EachAllocationThatFailsEndsWithOutOfMemory)
{
    const Program& p = GetParam();
    const std::string input = testing::TempDir() + p.name + ".in";
    std::ofstream(input) << p.typed;
    // Only this process learns the count; a child started anew for each death test (the Windows
    // way) runs the same statements, whatever it learns.
    int made = -1;
    EXPECT_EXIT(
        runAsMain(p, input, 0),
        [&made](int status) {
            made = exitCode(status);
            return true;
        },
        "");
    EXPECT_LT(made, mostAllocations);
    const std::string outOfMemory = std::string("^") + p.name + ": out of memory\n$";
    for (int k = 1; k <= mostAllocations; k++) {
        const bool fails = k <= made;
        EXPECT_EXIT(runAsMain(p, input, k),
                    testing::ExitedWithCode(fails ? 1 : 0),
                    fails ? outOfMemory : std::string("^$"))
            << "allocation " << k << " of " << made;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs,
                         FromMain,
                         testing::Values(Program{"heapmax", heapmax, "3 4 9 2 2 5 1 1 7\n"},
                                         Program{"stackmax", stackmax, "4 12 -7 30 5\n"}),
                         [](const testing::TestParamInfo<Program>& p) { return p.param.name; });

} // namespace
