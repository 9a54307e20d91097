#include "stackmax.hpp"

#include "array_console.hpp"
#include "program.hpp"

#include <array>
#include <iostream>

namespace {

constexpr const char* name = "stackmax";

} // namespace

bool stackmaxDialog(Screen& screen)
{
    int n = 0;
    // Left unset: the dialog reads only the slots that readVector filled, and a memory checker can
    // then see any slot read before it was.
    std::array<int, 100> b; // NOLINT(cppcoreguidelines-pro-type-member-init)
    if (!readVector(n, b.data(), static_cast<int>(b.size()), name, screen)) {
        return false;
    }
    printVector(n, b.data());
    std::cout << "Max is " << maxim(n, b.data());
    return true;
}

int stackmax()
{
    return runProgram(name, stackmaxDialog);
}
