#include "stackmax.hpp"

#include "array_console.hpp"
#include "output.hpp"

bool stackmaxDialog(Dialog& dialog)
{
    // n and b live here rather than in main so that the tests and the fuzzers can run this dialog.
    int n = 0;
    // A plain array, unlike heapmax's buffers, is the lesson; left unset so that a memory checker
    // can see any slot read before readVector filled it.
    // NOLINTBEGIN(*-avoid-c-arrays,*-pro-type-member-init,*-array-to-pointer-decay)
    int b[stackmaxCapacity];
    if (!readVector(n, b, stackmaxCapacity, dialog)) {
        return false;
    }
    printVector(n, b);
    writeNumber("Max is ", maxim(n, b), "");
    // NOLINTEND(*-avoid-c-arrays,*-pro-type-member-init,*-array-to-pointer-decay)
    return true;
}
