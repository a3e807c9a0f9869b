/* bare_metal: what a bare-metal test image has: its entry, and the debugger's console and exit. */
/* SPDX-License-Identifier: MIT */
#ifndef BARE_METAL_H
#define BARE_METAL_H

#include <stdbool.h>
#include <stdint.h>

/* C linkage, so that firmware written in C uses the same board support. */
#ifdef __cplusplus
extern "C" {
#endif

/* The image's own code, run after reset; 0 means that it succeeded. (C++ forbids calling
 * main, and the startup code must call the entry.) */
int image_main(void);

/* Prints `text`, which ends at its zero byte, on the host's standard output. */
void semihost_write(const char *text);

/* Prints `value` as eight hexadecimal digits, most significant first. */
void semihost_write_hex(uint32_t value);

/* Prints `value` in decimal, without leading zeros. */
void semihost_write_decimal(uint32_t value);

/* Ends the emulation, with status 0 on success and 1 otherwise. */
__attribute__((noreturn)) void semihost_exit(bool success);

#ifdef __cplusplus
}
#endif

#endif /* BARE_METAL_H */
