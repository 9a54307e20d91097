#include "heap_buffer.hpp"

#include <cstddef>
#include <new>

// The two pairs differ only in how they reach the owner's pointer: allocation and deallocation
// through a reference, allocation2 and deallocation2 through its address.
//
// A negative count would become a huge size once cast. It is refused before any memory is asked
// for, with the std::bad_array_new_length that new[] throws for a length it cannot represent.
// Without the check the compilers differ: for new int[l] with l = -1, g++ throws
// std::bad_array_new_length without calling operator new[], while clang asks operator new[] for the
// huge size and gets std::bad_alloc. The check makes the refusal the same everywhere.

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
