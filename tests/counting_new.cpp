/*
 * Replaces the binary's array new and delete with versions over malloc and free that keep counts
 * while a Watch lives. The Watch constructor clears the record and the operators then update it.
 * arrayCalls() returns a reference to that record, which stays readable after the Watch ends,
 * until the next one resets it.
 */
#include "counting_new.hpp"

#include <cstdlib>
#include <new>

namespace {

ArrayCalls recorded;
bool watching = false;

} // namespace

Watch::Watch(int failAt)
{
    recorded = ArrayCalls{};
    recorded.failAt = failAt;
    watching = true;
}

Watch::~Watch()
{
    watching = false;
}

const ArrayCalls& arrayCalls()
{
    return recorded;
}

void* operator new[](std::size_t size)
{
    if (watching) {
        // Counted before it can fail, so a refused request shows in allocations and lastSize but
        // not in live.
        recorded.allocations++;
        recorded.lastSize = size;
        if (static_cast<std::size_t>(recorded.allocations) <= recorded.sizes.size()) {
            recorded.sizes.at(static_cast<std::size_t>(recorded.allocations - 1)) = size;
        }
        // As the standard allocation does when memory is exhausted: the new handler, if any, else
        // std::bad_alloc.
        if (recorded.allocations == recorded.failAt) {
            const std::new_handler handler = std::get_new_handler();
            if (handler != nullptr) {
                handler();
            }
            throw std::bad_alloc();
        }
    }
    // Replaced allocation functions must sit on something else than new.
    void* block = std::malloc(size == 0 ? 1 : size); // NOLINT(cppcoreguidelines-no-malloc)
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    if (watching) {
        recorded.live++;
        if (recorded.live > recorded.mostLive) {
            recorded.mostLive = recorded.live;
        }
    }
    return block;
}

void operator delete[](void* block) noexcept
{
    if (watching && block != nullptr) {
        recorded.releases++;
        // Releasing a block obtained before the Watch began would also lower live, even below
        // zero.
        recorded.live--;
    }
    std::free(block); // NOLINT(cppcoreguidelines-no-malloc)
}

void operator delete[](void* block, std::size_t /*size*/) noexcept
{
    // Forwards, so that a sized release is counted once.
    operator delete[](block);
}
