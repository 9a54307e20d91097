/* The dialog in plain C with stdio, as the yardstick: flush before each read, no checks.
 * Runs it as many times as its first argument says (1 when none), over one array of 100. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    int runs = argc > 1 ? atoi(argv[1]) : 1;
    int b[100];
    for (int r = 0; r < runs; r++) {
        int n;
        printf("nr elem = ");
        fflush(stdout);
        scanf("%d", &n);
        for (int i = 0; i < n; i++) {
            printf("v[%d] = ", i + 1);
            fflush(stdout);
            scanf("%d", &b[i]);
        }
        printf("vector is ");
        for (int i = 0; i < n; i++) {
            printf("%d ", b[i]);
        }
        printf("\n");
        fflush(stdout);
        int max = b[0];
        for (int i = 1; i < n; i++) {
            if (b[i] > max) {
                max = b[i];
            }
        }
        printf("Max is %d", max);
    }
    return 0;
}
