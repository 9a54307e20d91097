#pragma once

// Obtain and release a heap buffer of ints through the variable that owns it (the owner's
// pointer): by reference, or, in the twins ending in 2, through its address. Null in the owner's
// pointer means that it holds no buffer.

// Stores a fresh, uninitialised buffer of l elements in v. A negative l throws
// std::bad_array_new_length and exhausted memory std::bad_alloc; v then keeps what it held.
void allocation(int l, int*& v);
void allocation2(int l, int** v);

// Releases the buffer that v holds, if any, and leaves v null.
void deallocation(int*& v);
void deallocation2(int** v);
