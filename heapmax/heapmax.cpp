#include "heapmax.hpp"

#include "array_console.hpp"
#include "heap_buffer.hpp"
#include "output.hpp"

namespace {

// Runs one dialog over the run's buffer; returns false if it ended early.
bool runDialog(int& n, int* b, Dialog& dialog)
{
    if (!readVector(n, b, heapmaxCapacity, dialog)) {
        return false;
    }
    printVector(n, b);
    writeNumber("Max is ", maxim(n, b));
    return true;
}

} // namespace

// Obtains and releases the buffer right here, with new[] and delete[].
bool run1(Dialog& dialog)
{
    int n = 0;
    int* b = new int[heapmaxCapacity];
    const bool ok = runDialog(n, b, dialog);
    if (b != nullptr) {
        delete[] b;
        b = nullptr;
    }
    return ok;
}

// Obtains and releases the buffer through helpers that take the owner's pointer by reference.
bool run2(Dialog& dialog)
{
    int n = 0;
    int* b = nullptr;
    allocation(heapmaxCapacity, b);
    const bool ok = runDialog(n, b, dialog);
    deallocation(b);
    return ok;
}

// Obtains and releases the buffer through helpers that take the address of the owner's pointer.
bool run3(Dialog& dialog)
{
    int n = 0;
    int* b = nullptr;
    allocation2(heapmaxCapacity, &b);
    const bool ok = runDialog(n, b, dialog);
    deallocation2(&b);
    return ok;
}
