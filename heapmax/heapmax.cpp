#include "heapmax.hpp"

#include "array_console.hpp"
#include "heap_buffer.hpp"

#include <iostream>

// Obtains and releases the buffer right here, with new[] and delete[].
bool run1()
{
    int n = 0;
    int* b = new int[heapmaxCapacity];
    const bool ok = readVector(n, b, heapmaxCapacity);
    if (ok) {
        printVector(n, b);
        std::cout << "Max is " << maxim(n, b);
    }
    // new[] never gives null, since it throws instead; the test is the one that deallocation
    // makes, so that a second release of the same pointer does nothing.
    if (b != nullptr) {
        delete[] b;
        b = nullptr;
    }
    return ok;
}

// Obtains and releases the buffer through helpers that take the owner's pointer by reference.
bool run2()
{
    int n = 0;
    int* b = nullptr;
    allocation(heapmaxCapacity, b);
    const bool ok = readVector(n, b, heapmaxCapacity);
    if (ok) {
        printVector(n, b);
        std::cout << "Max is " << maxim(n, b);
    }
    deallocation(b);
    return ok;
}

// Obtains and releases the buffer through helpers that take the address of the owner's pointer.
bool run3()
{
    int n = 0;
    int* b = nullptr;
    allocation2(heapmaxCapacity, &b);
    const bool ok = readVector(n, b, heapmaxCapacity);
    if (ok) {
        printVector(n, b);
        std::cout << "Max is " << maxim(n, b);
    }
    deallocation2(&b);
    return ok;
}
