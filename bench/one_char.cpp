// The C++ floor: the streams' start-up and end, and the first write through std::cout.
#include <iostream>

int main()
{
    std::cout << 'x';
    return 0;
}
