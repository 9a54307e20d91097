#pragma once

// Helpers that obtain and release a heap buffer of ints through the pointer that owns it. The plain
// ones take the owner's pointer by reference, the twins ending in 2 its address. A null pointer
// holds no buffer.

// Stores a new, uninitialised buffer of l elements in v. A negative l throws
// std::bad_array_new_length. If memory runs out, the program's new handler ends it with the line
// "out of memory"; with no handler set, as in some tests, std::bad_alloc is thrown. v keeps what it
// held if no buffer comes.
void allocation(int l, int*& v);
void allocation2(int l, int** v);

// Releases the buffer that v holds, if any, and leaves v null.
void deallocation(int*& v);
void deallocation2(int** v);
