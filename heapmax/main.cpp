#include "heapmax.hpp"
#include "program.hpp"

int main()
{
    return runProgram("heapmax", heapmax);
}
