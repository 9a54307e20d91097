#include "stackmax.hpp"

#include "array_console.hpp"

#include <iostream>

// n and b live here rather than in main, so that the tests and the fuzzer can run this dialog.
bool stackmaxDialog()
{
    int n = 0;
    // A plain local array, unlike heapmax's heap buffers. It is left uninitialised, so that a
    // memory checker can see any element read before readVector filled it.
    int b[stackmaxCapacity];
    if (!readVector(n, b, stackmaxCapacity)) {
        return false;
    }
    printVector(n, b);
    std::cout << "Max is " << maxim(n, b);
    return true;
}
