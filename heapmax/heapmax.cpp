#include "heapmax.hpp"

#include "array_console.hpp"
#include "heap_buffer.hpp"
#include "program.hpp"

#include <iostream>

namespace {

constexpr const char* name = "heapmax";
constexpr int capacity = 10;

// One dialog over the run's buffer; false when bad input ended it.
bool dialog(int& n, int* b, Screen& screen)
{
    if (!readVector(n, b, capacity, name, screen)) {
        return false;
    }
    printVector(n, b);
    std::cout << "Max is " << maxim(n, b);
    return true;
}

// The buffer obtained and released right here, with the array allocation and release.
bool run1(Screen& screen)
{
    int n = 0;
    int* b = new int[capacity];
    const bool ok = dialog(n, b, screen);
    if (b != nullptr) {
        delete[] b;
        b = nullptr;
    }
    return ok;
}

// The buffer obtained and released by helpers that take the owner's pointer by reference.
bool run2(Screen& screen)
{
    int n = 0;
    int* b = nullptr;
    allocation(capacity, b);
    const bool ok = dialog(n, b, screen);
    deallocation(b);
    return ok;
}

// The buffer obtained and released by helpers that take the address of the owner's pointer.
bool run3(Screen& screen)
{
    int n = 0;
    int* b = nullptr;
    allocation2(capacity, &b);
    const bool ok = dialog(n, b, screen);
    deallocation2(&b);
    return ok;
}

} // namespace

bool heapmaxDialogs(Screen& screen)
{
    return run1(screen) && run2(screen) && run3(screen);
}

int heapmax()
{
    return runProgram(name, heapmaxDialogs);
}
