#include "dialog_fuzz.hpp"
#include "heapmax.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzDialog(data, size, heapmaxMain, "heapmax", 3, heapmaxCapacity);
    return 0;
}
