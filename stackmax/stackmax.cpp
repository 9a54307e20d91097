#include "stackmax.hpp"

#include "array_console.hpp"
#include "exit_status.hpp"

#include <array>
#include <iostream>

int stackmax()
{
    constexpr const char* name = "stackmax";
    int n = 0;
    // Left unset: the dialog reads only the slots that readVector filled, and a memory checker can
    // then see any slot read before it was.
    std::array<int, 100> b; // NOLINT(cppcoreguidelines-pro-type-member-init)
    const bool ok = readVector(n, b.data(), static_cast<int>(b.size()), name);
    if (ok) {
        printVector(n, b.data());
        std::cout << "Max is " << maxim(n, b.data());
    }
    return finish(name, ok);
}
