#include "heapmax.hpp"

#include "array_console.hpp"
#include "heap_buffer.hpp"
#include "program.hpp"

#include <iostream>

namespace {

constexpr const char* name = "heapmax";
constexpr int capacity = 10;

// One dialog over the run's buffer; false when bad input stopped it.
bool dialog(int& n, int* b, Input& s)
{
    if (!readVector(n, b, capacity, name, s)) {
        return false;
    }
    printVector(n, b);
    std::cout << "Max is " << maxim(n, b);
    return true;
}

bool run1(Input& s)
{
    int n = 0;
    int* b = new int[capacity];
    const bool ok = dialog(n, b, s);
    delete[] b;
    return ok;
}

bool run2(Input& s)
{
    int n = 0;
    int* b = nullptr;
    allocation(capacity, b);
    const bool ok = dialog(n, b, s);
    deallocation(b);
    return ok;
}

bool run3(Input& s)
{
    int n = 0;
    int* b = nullptr;
    allocation2(capacity, &b);
    const bool ok = dialog(n, b, s);
    deallocation2(&b);
    return ok;
}

} // namespace

int heapmax(Input& s)
{
    return runDialogs(name, s, [](Input& t) { return run1(t) && run2(t) && run3(t); });
}
