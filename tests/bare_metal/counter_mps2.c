/* counter_mps2: instructions by SysTick on QEMU's MPS2 boards under -icount shift=0. */
/* SPDX-License-Identifier: MIT */
#include "counter.h"

/* SysTick's registers, at fixed addresses on every ARMv6-M and ARMv7-M core. Under -icount
 * shift=0 an instruction takes one virtual nanosecond, and SysTick, clocked at 25 MHz on
 * these boards, counts down once per 40 of them. */
#define SYSTICK_CONTROL (*(volatile uint32_t *)0xE000E010u)
#define SYSTICK_RELOAD (*(volatile uint32_t *)0xE000E014u)
#define SYSTICK_CURRENT (*(volatile uint32_t *)0xE000E018u)

const uint32_t counter_tick_mask = 0x00FFFFFFu;
const uint32_t counter_tick_size = 40;
const char counter_unit[] = "instructions";
const uint32_t counter_loop_round = 2;

void counter_start(void) {
    SYSTICK_RELOAD = counter_tick_mask;
    SYSTICK_CURRENT = 0;
    SYSTICK_CONTROL = 5; /* enabled, no interrupt, the processor's clock */
}

uint32_t counter_ticks(void) { return 0u - SYSTICK_CURRENT; }

/* Thumb code valid on ARMv6-M and ARMv7-M alike, in the syntax both compilers take. */
void counter_loop(uint32_t rounds) {
    __asm__ volatile(".syntax unified\n1: subs %0, #1\n\tbne 1b" : "+l"(rounds) : : "cc");
}

void counter_block(void) {
    uint32_t value = 0;
    __asm__ volatile(".syntax unified\n.rept 1000\n\tadds %0, #1\n\t.endr" : "+l"(value) : : "cc");
}
