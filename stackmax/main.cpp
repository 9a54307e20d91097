#include "stackmax.hpp"

int main()
{
    return stackmax();
}
