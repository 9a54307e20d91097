#include "array_console.hpp"

#include "ask.hpp"

#include <cassert>
#include <iostream>

bool readVector(int& l, int* v, int capacity)
{
    if (!ask(l, "nr elem = ", capacity)) {
        return false;
    }
    for (int i = 0; i < l; i++) {
        if (!ask(v[i], "v[", i + 1, "] = ")) {
            return false;
        }
    }
    return true;
}

void printVector(int l, const int* v)
{
    std::cout << "vector is ";
    for (int i = 0; i < l; i++) {
        std::cout << v[i] << " ";
    }
    std::cout << std::endl;
}

int maxim(int l, const int* v)
{
    assert(l >= 1);
    // Starting from v[0] rather than 0 keeps an all-negative array right: -5 and -2 give -2.
    int max = v[0];
    for (int i = 1; i < l; i++) {
        if (v[i] > max) {
            max = v[i];
        }
    }
    return max;
}
