/* counter_avr: cycles in simavr, which simavr_run latches when the image writes GPIOR2. */
/* SPDX-License-Identifier: MIT */
#include <avr/io.h>

#include "bare_metal.h"
#include "counter.h"

const uint32_t counter_tick_mask = 0xFFFFFFFFu;
const uint32_t counter_tick_size = 1;
const char counter_unit[] TEXT_IN_FLASH = "cycles";
const uint32_t counter_loop_round = 4; /* sbiw 2, brne taken 2 */

void counter_start(void) {}

/* A write latches the simulator's cycle count; the next four reads give it, low byte first. */
uint32_t counter_ticks(void) {
    GPIOR2 = 0;
    uint32_t count = GPIOR2;
    count |= (uint32_t)GPIOR2 << 8;
    count |= (uint32_t)GPIOR2 << 16;
    count |= (uint32_t)GPIOR2 << 24;
    return count;
}

void counter_loop(uint32_t rounds) {
    uint16_t left = (uint16_t)rounds;
    __asm__ volatile("1: sbiw %0, 1\n\tbrne 1b" : "+w"(left));
}

void counter_block(void) { __asm__ volatile(".rept 1000\n\tnop\n\t.endr"); }
