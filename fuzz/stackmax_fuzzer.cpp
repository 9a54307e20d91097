#include "dialog_fuzz.hpp"
#include "stackmax.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzDialog(data, size, stackmaxMain, "stackmax", 1, stackmaxCapacity);
    return 0;
}
