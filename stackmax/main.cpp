#include "program.hpp"
#include "stackmax.hpp"

int main()
{
    return runProgram("stackmax", stackmax);
}
