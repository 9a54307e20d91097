#include "heapmax.hpp"
#include "program.hpp"

int main(int /*argc*/, char** /*argv*/)
{
    startProgram("heapmax");
    const bool ok = run1() && run2() && run3();
    return endProgram(ok);
}
