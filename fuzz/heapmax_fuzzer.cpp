#include "dialog_fuzz.hpp"
#include "heapmax.hpp"

namespace {

// The runs in the order that main calls them.
bool runAll(Dialog& dialog)
{
    return run1(dialog) && run2(dialog) && run3(dialog);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzDialog(data, size, runAll, "heapmax", 3, heapmaxCapacity);
    return 0;
}
