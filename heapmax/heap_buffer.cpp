#include "heap_buffer.hpp"

#include <cstddef>
#include <new>

// The owner's pointer is reached through a reference in allocation and deallocation, and through
// its address in the twins ending in 2.
//
// A negative count would become a huge size once cast: it is refused as the array allocation
// refuses a length that it cannot represent, before any memory is asked for. The compilers differ
// here without the test: given new int[l] with l = -1, g++ throws std::bad_array_new_length
// without calling operator new[], while clang asks operator new[] for the huge size and gets
// std::bad_alloc wherever it cannot be had. So the test makes the refusal the same everywhere.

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
