#include "heap_buffer.hpp"

#include <cstddef>
#include <new>

void allocation(int l, int*& v)
{
    if (l < 0) {
        throw std::bad_array_new_length();
    }
    v = new int[static_cast<std::size_t>(l)];
}

void allocation2(int l, int** v)
{
    allocation(l, *v);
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
    deallocation(*v);
}
