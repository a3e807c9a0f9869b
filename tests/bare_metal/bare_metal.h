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

/* Text that only the console reads, which on AVR stays in flash: start-up would otherwise copy
 * every message to SRAM, 310 bytes of the CRC image's, of an ATtiny85's 512. TEXT makes such
 * text inside a function, TEXT_IN_FLASH places an array of it, and console_write_text prints
 * it. Elsewhere every address reads alike: they are the literal, nothing and console_write. */
/* NOLINTBEGIN(cppcoreguidelines-macro-usage): PSTR makes its array where it is used */
#if defined(__AVR__)
#include <avr/pgmspace.h>
#define TEXT(literal) PSTR(literal)
#define TEXT_IN_FLASH PROGMEM
void console_write_text(const char *text);
#else
#define TEXT(literal) (literal)
#define TEXT_IN_FLASH
#define console_write_text console_write
#endif
/* NOLINTEND(cppcoreguidelines-macro-usage) */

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
