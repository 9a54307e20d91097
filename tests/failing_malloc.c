/* A shim for LD_PRELOAD that counts the C allocations of a process from its start and makes them
 * fail as FAILING_MALLOC says:
 *   count:FILE  none fails; at exit FILE gets how many there were
 *   from:K      the K-th and every later one fails
 *   only:K      the K-th alone fails
 * Allocations go on to glibc's own functions, which glibc exports for such wrappers; the programs
 * ask for no aligned memory. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): glibc's own names
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t nmemb, size_t size);
void* __libc_realloc(void* ptr, size_t size);
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

static long made;
static long failAt;
static int failLater;
static const char* countFile;

static void readSetting(void)
{
    static int read;
    if (read) {
        return;
    }
    read = 1;
    const char* setting = getenv("FAILING_MALLOC"); // NOLINT(concurrency-mt-unsafe): at start
    if (setting == NULL) {
        return;
    }
    if (strncmp(setting, "count:", 6) == 0) {
        countFile = setting + 6;
    } else if (strncmp(setting, "from:", 5) == 0) {
        failAt = strtol(setting + 5, NULL, 10);
        failLater = 1;
    } else if (strncmp(setting, "only:", 5) == 0) {
        failAt = strtol(setting + 5, NULL, 10);
    }
}

/* Whether this allocation, the next one counted, is to fail. */
static int fails(void)
{
    readSetting();
    made++;
    if (failAt > 0 && (made == failAt || (failLater && made > failAt))) {
        errno = ENOMEM;
        return 1;
    }
    return 0;
}

void* malloc(size_t size)
{
    return fails() ? NULL : __libc_malloc(size);
}

void* calloc(size_t nmemb, size_t size)
{
    return fails() ? NULL : __libc_calloc(nmemb, size);
}

void* realloc(void* ptr, size_t size)
{
    return fails() ? NULL : __libc_realloc(ptr, size);
}

__attribute__((destructor)) static void writeCount(void)
{
    if (countFile == NULL) {
        return;
    }
    char text[32];
    size_t at = sizeof text;
    text[--at] = '\n';
    for (long left = made; at == sizeof text - 1 || left > 0; left /= 10) {
        text[--at] = (char)('0' + left % 10);
    }
    const int file = open(countFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        (void)!write(file, text + at, sizeof text - at);
        close(file);
    }
}
