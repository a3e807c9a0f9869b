/* board_mps2: reset, vectors and the semihosting console of QEMU's MPS2 boards for Cortex-M. */
/* SPDX-License-Identifier: MIT */
#include <stdint.h>

#include "bare_metal.h"

/* Set by mps2.ld, each a word-aligned address, by the names linkers give them. Start-up
 * writes the data and the zero-initialised data from their starts, and only reads the rest. */
/* NOLINTBEGIN(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp) */
extern const uint32_t __data_load[], __data_end[], __bss_end[];
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables) */
extern uint32_t __data_start[], __bss_start[];
extern void (*const __init_array_start[])(void), (*const __init_array_end[])(void);
/* NOLINTEND(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp) */

/* The ARM semihosting operations used here. On 32-bit ARM the exit reason is passed as it
 * is, and QEMU ends with status 0 for an application exit only. */
enum {
    sys_write0 = 0x04,
    sys_exit = 0x18,
    adp_stopped_application_exit = 0x20026,
    adp_stopped_run_time_error = 0x20023,
};

/* NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order of ARM's interface */
static uint32_t semihost(uint32_t operation, uintptr_t argument) {
    /* Named for the registers the call takes them in. */
    /* NOLINTBEGIN(readability-identifier-length) */
    register uint32_t r0 __asm__("r0") = operation;
    register uintptr_t r1 __asm__("r1") = argument;
    /* NOLINTEND(readability-identifier-length) */
    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

void console_write(const char *text) { (void)semihost(sys_write0, (uintptr_t)text); }

void board_exit(bool success) {
    (void)semihost(sys_exit, success ? adp_stopped_application_exit : adp_stopped_run_time_error);
    for (;;) {
    }
}

static void fault(void) { board_exit(false); }

/* The configuration and control register: with UNALIGN_TRP set, an unaligned word load
 * faults. ARMv6-M cores cannot load unaligned words at all, and their code runs on an
 * ARMv7-M board that could, so only the trap shows that the module never tries. */
static void trap_unaligned_loads(void) {
    volatile uint32_t *const control = (volatile uint32_t *)0xE000ED14u;
    *control |= 0x8u;
}

/* Copies the initial data from the image, clears the zero-initialised data, runs the
 * constructors of globals, and ends the emulation with what the image returns. */
__attribute__((noreturn)) void reset_handler(void);
void reset_handler(void) {
    const uint32_t *from = __data_load;
    for (uint32_t *to = __data_start; to != __data_end; ++to, ++from) {
        *to = *from;
    }
    for (uint32_t *to = __bss_start; to != __bss_end; ++to) {
        *to = 0;
    }
    for (void (*const *constructor)(void) = __init_array_start; constructor != __init_array_end;
         ++constructor) {
        (*constructor)();
    }
    trap_unaligned_loads();
    board_exit(image_main() == 0);
}

/* Reset, then NMI and the faults: any fault fails the test. */
typedef void (*handler)(void);
__attribute__((section(".vectors"), used)) static const handler vectors[] = {
    reset_handler, fault, fault, fault, fault, fault,
};
