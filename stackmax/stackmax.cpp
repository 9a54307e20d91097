#include "stackmax.hpp"

#include "array_console.hpp"
#include "output.hpp"

bool stackmaxDialog(Dialog& dialog)
{
    // n and b live here rather than in main, so that the tests and the fuzzers can run this dialog.
    int n = 0;
    // The lesson is a plain local array, unlike heapmax's heap buffers. It is left uninitialised so
    // that a memory checker can see any element read before readVector filled it.
    // NOLINTBEGIN(*-avoid-c-arrays,*-pro-type-member-init,*-array-to-pointer-decay)
    int b[stackmaxCapacity];
    if (!readVector(n, b, stackmaxCapacity, dialog)) {
        return false;
    }
    printVector(n, b);
    writeNumber("Max is ", maxim(n, b));
    // NOLINTEND(*-avoid-c-arrays,*-pro-type-member-init,*-array-to-pointer-decay)
    return true;
}
