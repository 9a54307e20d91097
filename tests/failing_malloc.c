/* A shim for LD_PRELOAD that counts the C allocations of a process from its start and makes them
 * fail as FAILING_MALLOC says:
 *   count:FILE  none fails; at exit FILE gets how many there were
 *   from:K      the K-th and every later one fails
 *   only:K      the K-th alone fails
 * Allocations go on to glibc's own functions, which glibc exports for such wrappers. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* old, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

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
    const char* setting = getenv("FAILING_MALLOC");
    if (setting == NULL) {
        return;
    }
    if (strncmp(setting, "count:", 6) == 0) {
        countFile = setting + 6;
    } else if (strncmp(setting, "from:", 5) == 0) {
        failAt = atol(setting + 5);
        failLater = 1;
    } else if (strncmp(setting, "only:", 5) == 0) {
        failAt = atol(setting + 5);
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

void* calloc(size_t count, size_t size)
{
    return fails() ? NULL : __libc_calloc(count, size);
}

void* realloc(void* old, size_t size)
{
    return fails() ? NULL : __libc_realloc(old, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return fails() ? NULL : __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size)
{
    if (fails()) {
        return ENOMEM;
    }
    *result = __libc_memalign(alignment, size);
    return *result == NULL ? ENOMEM : 0;
}

__attribute__((destructor)) static void writeCount(void)
{
    if (countFile == NULL) {
        return;
    }
    char text[32];
    const int length = snprintf(text, sizeof text, "%ld\n", made);
    const int file = open(countFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        (void)!write(file, text, (size_t)length);
        close(file);
    }
}
