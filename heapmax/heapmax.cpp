#include "heapmax.hpp"

#include "array_console.hpp"
#include "exit_status.hpp"
#include "heap_buffer.hpp"

#include <iostream>
#include <new>

namespace {

constexpr const char* name = "heapmax";
constexpr int capacity = 10;

// One dialog over the run's buffer; false when bad input stopped it.
bool dialog(int& n, int* b)
{
    if (!readVector(n, b, capacity, name)) {
        return false;
    }
    printVector(n, b);
    std::cout << "Max is " << maxim(n, b);
    return true;
}

bool run1()
{
    int n = 0;
    int* b = new int[capacity];
    const bool ok = dialog(n, b);
    delete[] b;
    return ok;
}

bool run2()
{
    int n = 0;
    int* b = nullptr;
    allocation(capacity, b);
    const bool ok = dialog(n, b);
    deallocation(b);
    return ok;
}

bool run3()
{
    int n = 0;
    int* b = nullptr;
    allocation2(capacity, &b);
    const bool ok = dialog(n, b);
    deallocation2(&b);
    return ok;
}

} // namespace

int heapmax()
{
    bool ok = false;
    try {
        ok = run1() && run2() && run3();
    } catch (const std::bad_alloc&) {
        errorLine(name) << "out of memory\n";
    }
    return finish(name, ok);
}
