/* write_shim: preloaded into the program, cuts its writes to standard output short, as a pipe,
 * a socket or a signal may, so that the tests see it finish the line regardless. */
/* SPDX-License-Identifier: MIT */
#include <errno.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

/* Set by the tests in the program's environment:
 * FCS_SHIM_AT_MOST=N     each write to standard output takes at most N bytes;
 * FCS_SHIM_INTERRUPT=1   the first write fails with EINTR, as if a signal came first;
 * FCS_SHIM_FAIL_AFTER=N  once N bytes have gone out, every further write fails with EIO;
 * FCS_SHIM_TAKE_NONE=1   every write takes no byte and returns 0, as write(2) may for a
 *                        descriptor that takes no more without saying why. */
static size_t setting(const char *name, size_t otherwise) {
    const char *text = getenv(name);
    return text == NULL ? otherwise : (size_t)strtoul(text, NULL, 10);
}

/* The loader's name for each parameter is its own; the shim keeps readable ones. */
/* NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name) */
ssize_t write(int fd, const void *bytes, size_t count) {
    static size_t bytes_out = 0;
    static int interrupted = 0;
    if (fd != STDOUT_FILENO) {
        return syscall(SYS_write, fd, bytes, count);
    }
    if (setting("FCS_SHIM_INTERRUPT", 0) != 0 && !interrupted) {
        interrupted = 1;
        errno = EINTR;
        return -1;
    }
    if (setting("FCS_SHIM_TAKE_NONE", 0) != 0) {
        return 0;
    }
    if (bytes_out >= setting("FCS_SHIM_FAIL_AFTER", (size_t)-1)) {
        errno = EIO;
        return -1;
    }
    const size_t at_most = setting("FCS_SHIM_AT_MOST", count);
    const ssize_t written = syscall(SYS_write, fd, bytes, count < at_most ? count : at_most);
    if (written > 0) {
        bytes_out += (size_t)written;
    }
    return written;
}
