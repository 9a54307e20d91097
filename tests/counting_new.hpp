#pragma once

#include <array>
#include <cstddef>

// This test binary's array allocation and release (operator new[] and delete[]) record what they
// are asked while a Watch lives, and can be told to fail.
struct ArrayCalls {
    int allocations = 0;
    int releases = 0;
    int live = 0;     // buffers obtained and not yet released
    int mostLive = 0; // the most that were live at once
    std::size_t lastSize = 0;
    std::array<std::size_t, 16> sizes{}; // of the first allocations, in order
    int failAt = 0; // the allocation, counted from 1, that throws std::bad_alloc; 0 for none
};

// What the array calls since the newest Watch began have been.
const ArrayCalls& arrayCalls();

// Records the array calls of its lifetime in arrayCalls(); one at a time.
class Watch {
public:
    explicit Watch(int failAt = 0);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    Watch(Watch&&) = delete;
    Watch& operator=(Watch&&) = delete;
};
