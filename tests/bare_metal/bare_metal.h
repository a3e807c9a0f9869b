/* bare_metal: what every board gives a bare-metal test image: its entry, a console and an exit. */
/* SPDX-License-Identifier: MIT */
#ifndef BARE_METAL_H
#define BARE_METAL_H

#include <stdbool.h>
#include <stdint.h>

/* C linkage, so that images and firmware written in C and in C++ share one board support. */
#ifdef __cplusplus
extern "C" {
#endif

/* The image's own code, run after reset; 0 means that it succeeded. (C++ forbids calling
 * main, and the board's start-up code must call the entry.) */
int image_main(void);

/* Prints `text`, which ends at its zero byte, on the host's standard output. */
void console_write(const char *text);

/* Prints `value` as eight hexadecimal digits, most significant first. */
void console_write_hex(uint32_t value);

/* Prints `value` in decimal, without leading zeros. */
void console_write_decimal(uint32_t value);

/* Ends the emulation, with status 0 on success and 1 otherwise. */
__attribute__((noreturn)) void board_exit(bool success);

#ifdef __cplusplus
}
#endif

#endif /* BARE_METAL_H */
