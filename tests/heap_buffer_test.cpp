#include "counting_new.hpp"
#include "heap_buffer.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <new>
#include <string>

namespace {

// The two ways to reach the owner's pointer, so that each test holds for both pairs.
struct Pair {
    const char* name;
    void (*obtain)(int, int*&);
    void (*release)(int*&);
};

// The lambdas give both styles one signature; byAddress takes the address of the caller's own
// pointer, so changes still reach it.
const Pair byReference{
    "by_reference", [](int l, int*& v) { allocation(l, v); }, [](int*& v) { deallocation(v); }};
const Pair byAddress{
    "by_address", [](int l, int*& v) { allocation2(l, &v); }, [](int*& v) { deallocation2(&v); }};

class HeapBuffer : public testing::TestWithParam<Pair> {};

// Its address stands for an owner's earlier value: a refused or failed allocation must leave it in
// place. It is not heap memory and must not be released.
int sentinel = 0;

// A run's count of 10, and 0: a buffer of that many elements that is not null, released once.
TEST_P(HeapBuffer, ObtainsTheCountsElementsAndReleasesThem)
{
    for (const int l : {10, 0}) {
        SCOPED_TRACE("count " + std::to_string(l));
        const Watch watch;
        int* b = nullptr;
        GetParam().obtain(l, b);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(arrayCalls().lastSize, 4U * static_cast<unsigned>(l));
        for (int i = 0; i < l; i++) {
            b[i] = i; // the whole buffer is the program's to write
        }
        GetParam().release(b);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(arrayCalls().allocations, 1);
        EXPECT_EQ(arrayCalls().releases, 1);
    }
}

TEST_P(HeapBuffer, NegativeCountIsRefusedBeforeAnyRequest)
{
    const Watch watch;
    int* b = &sentinel;
    EXPECT_THROW(GetParam().obtain(-1, b), std::bad_array_new_length);
    EXPECT_THROW(GetParam().obtain(INT_MIN, b), std::bad_array_new_length);
    EXPECT_EQ(b, &sentinel);
    // Zero shows that the refusal came before operator new[] was reached.
    EXPECT_EQ(arrayCalls().allocations, 0);
}

TEST_P(HeapBuffer, LargestCountAsksForItsFullSize)
{
    // The first request is made to fail, so the 8589934588 bytes (4 * 2147483647) are recorded but
    // not really asked of malloc.
    const Watch watch(1);
    int* b = &sentinel;
    EXPECT_THROW(GetParam().obtain(INT_MAX, b), std::bad_alloc);
    EXPECT_EQ(arrayCalls().lastSize, std::size_t{4} * INT_MAX); // not cut to 32 bits
    EXPECT_EQ(b, &sentinel);
}

TEST_P(HeapBuffer, FailedAllocationLeavesOwnerUnchanged)
{
    const Watch watch(1);
    int* b = &sentinel;
    EXPECT_THROW(GetParam().obtain(10, b), std::bad_alloc);
    EXPECT_EQ(b, &sentinel);
    EXPECT_EQ(arrayCalls().live, 0);
}

TEST_P(HeapBuffer, ReleasingNullDoesNothing)
{
    const Watch watch;
    int* b = nullptr;
    GetParam().release(b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(arrayCalls().releases, 0);
}

// The first release sets the owner to null, which turns the second into a release of null.
TEST_P(HeapBuffer, SecondReleaseOfTheSameOwnerReleasesNothing)
{
    const Watch watch;
    int* b = nullptr;
    GetParam().obtain(10, b);
    GetParam().release(b);
    GetParam().release(b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(arrayCalls().releases, 1);
}

INSTANTIATE_TEST_SUITE_P(Pairs,
                         HeapBuffer,
                         testing::Values(byReference, byAddress),
                         [](const testing::TestParamInfo<Pair>& p) { return p.param.name; });

TEST(HeapBufferMixed, EitherReleaseTakesEitherAllocation)
{
    const Watch watch;
    int* b = nullptr;
    allocation(10, b);
    deallocation2(&b);
    allocation2(10, &b);
    deallocation(b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(arrayCalls().releases, 2);
    EXPECT_EQ(arrayCalls().live, 0);
}

} // namespace
