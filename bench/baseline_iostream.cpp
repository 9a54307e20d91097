// The dialog with plain iostreams, as a learner writes it: flush before each read, no checks, the
// same output as baseline.c. Runs it as many times as its first argument says (1 when none).
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1;
    int b[100];
    for (int r = 0; r < runs; r++) {
        int n;
        std::cout << "nr elem = " << std::flush;
        std::cin >> n;
        for (int i = 0; i < n; i++) {
            std::cout << "v[" << i + 1 << "] = " << std::flush;
            std::cin >> b[i];
        }
        std::cout << "vector is ";
        for (int i = 0; i < n; i++) {
            std::cout << b[i] << " ";
        }
        std::cout << std::endl;
        int max = b[0];
        for (int i = 1; i < n; i++) {
            if (b[i] > max) {
                max = b[i];
            }
        }
        std::cout << "Max is " << max;
    }
    return 0;
}
