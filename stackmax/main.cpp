/*
 * Runs one dialog between startProgram and endProgram, whose result becomes the exit status.
 */
#include "program.hpp"
#include "stackmax.hpp"

int main(int /*argc*/, char* /*argv*/[])
{
    Dialog dialog;
    startProgram(dialog, "stackmax");
    const bool ok = stackmaxDialog(dialog);
    return endProgram(dialog, ok);
}
