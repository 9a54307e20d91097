#include "heap_buffer.hpp"

#include <cstddef>
#include <new>

// A negative count would become a huge size once cast: it is refused as the array allocation
// refuses a length that it cannot represent, before any memory is asked for.

void allocation(int l, int*& v)
{
    if (l < 0) {
        throw std::bad_array_new_length();
    }
    v = new int[static_cast<std::size_t>(l)];
}

void allocation2(int l, int** v)
{
    if (l < 0) {
        throw std::bad_array_new_length();
    }
    *v = new int[static_cast<std::size_t>(l)];
}

void deallocation(int*& v)
{
    if (v == nullptr) {
        return;
    }
    delete[] v;
    v = nullptr;
}

void deallocation2(int** v)
{
    if (*v == nullptr) {
        return;
    }
    delete[] *v;
    *v = nullptr;
}
