#pragma once

// Helpers that obtain and release a heap buffer of ints through the pointer that owns it. The plain
// ones take the owner's pointer by reference, the twins ending in 2 its address. A null pointer
// holds no buffer.

// Stores a new, uninitialised buffer of l elements in v. A negative l throws
// std::bad_array_new_length, and exhausted memory throws std::bad_alloc; v then keeps what it held.
void allocation(int l, int*& v);
void allocation2(int l, int** v);

// Releases the buffer that v holds, if any, and leaves v null.
void deallocation(int*& v);
void deallocation2(int** v);
