#include "stackmax.hpp"

#include "array_console.hpp"
#include "program.hpp"

#include <array>
#include <iostream>

namespace {

constexpr const char* name = "stackmax";

} // namespace

bool stackmaxDialog(Dialog& dialog)
{
    int n = 0;
    // Left unset: the dialog reads only the slots that readVector filled, and a memory checker can
    // then see any slot read before it was written.
    std::array<int, stackmaxCapacity> b; // NOLINT(cppcoreguidelines-pro-type-member-init)
    if (!readVector(n, b.data(), stackmaxCapacity, dialog)) {
        return false;
    }
    printVector(n, b.data());
    std::cout << "Max is " << maxim(n, b.data());
    return true;
}

int stackmax()
{
    Dialog dialog;
    startProgram(dialog, name);
    const bool ok = stackmaxDialog(dialog);
    return endProgram(dialog, ok);
}
