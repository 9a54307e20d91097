/*
 * Runs three dialogs on one shared Dialog; && skips the rest once one fails.
 */
#include "heapmax.hpp"
#include "program.hpp"

int main(int /*argc*/, char* /*argv*/[])
{
    Dialog dialog;
    startProgram(dialog, "heapmax");
    const bool ok = run1(dialog) && run2(dialog) && run3(dialog);
    return endProgram(dialog, ok);
}
