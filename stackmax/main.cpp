#include "program.hpp"
#include "stackmax.hpp"

int main(int /*argc*/, char** /*argv*/)
{
    startProgram("stackmax");
    const bool ok = stackmaxDialog();
    return endProgram(ok);
}
