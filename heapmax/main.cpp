#include "heapmax.hpp"

#include <iostream>

int main()
{
    // The streams' own buffers make each flush a single write, with no locking per character.
    std::ios::sync_with_stdio(false);
    return heapmax();
}
