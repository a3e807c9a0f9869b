/* board_riscv_virt: reset and the UART console of QEMU's RISC-V virt board, for RV32 images. */
/* SPDX-License-Identifier: MIT */
#include <stdint.h>

#include "bare_metal.h"

/* Set by riscv_virt.ld, by the names linkers give them. QEMU loads the image straight into
 * RAM, so there is no data to copy; start-up writes the zero-initialised data from its start,
 * and only reads the rest. */
/* NOLINTBEGIN(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp) */
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables) */
extern uint32_t __bss_start[];
extern const uint32_t __bss_end[];
extern void (*const __init_array_start[])(void), (*const __init_array_end[])(void);
/* NOLINTEND(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp) */

/* The board's 16550 UART takes a byte written to its data register at once, and its test
 * device ends the emulation: 0x5555 with success, (status << 16) | 0x3333 with a failure. */
#define UART_DATA (*(volatile uint8_t *)0x10000000u)
#define TEST_FINISHER (*(volatile uint32_t *)0x00100000u)

void console_write(const char *text) {
    for (; *text != '\0'; ++text) {
        UART_DATA = (uint8_t)*text;
    }
}

void board_exit(bool success) {
    TEST_FINISHER = success ? 0x5555u : (1u << 16) | 0x3333u;
    for (;;) {
    }
}

__attribute__((noreturn)) void board_start(void);
void board_start(void) {
    for (uint32_t *to = __bss_start; to != __bss_end; ++to) {
        *to = 0;
    }
    for (void (*const *constructor)(void) = __init_array_start; constructor != __init_array_end;
         ++constructor) {
        (*constructor)();
    }
    board_exit(image_main() == 0);
}

/* The reset entry: a stack at the top of RAM and the global pointer, then C. */
__asm__(
    ".section .text.start, \"ax\"\n"
    ".global _start\n"
    "_start:\n"
    ".option push\n"
    ".option norelax\n"
    "  la gp, __global_pointer$\n"
    ".option pop\n"
    "  la sp, __stack_top\n"
    "  call board_start\n");
