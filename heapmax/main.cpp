#include "heapmax.hpp"

int main()
{
    return heapmax();
}
