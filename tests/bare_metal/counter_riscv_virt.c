/* counter_riscv_virt: instructions by minstret on QEMU's RISC-V virt board under -icount. */
/* SPDX-License-Identifier: MIT */
#include "counter.h"

const uint32_t counter_tick_mask = 0xFFFFFFFFu;
const uint32_t counter_tick_size = 1;
const char counter_unit[] = "instructions";
const uint32_t counter_loop_round = 2;

void counter_start(void) {}

/* The CSR instructions are the Zicsr extension, which the image's -march need not name. */
uint32_t counter_ticks(void) {
    uint32_t count = 0;
    __asm__ volatile(".option push\n.option arch, +zicsr\ncsrr %0, minstret\n.option pop"
                     : "=r"(count));
    return count;
}

void counter_loop(uint32_t rounds) {
    __asm__ volatile("1: addi %0, %0, -1\n\tbnez %0, 1b" : "+r"(rounds));
}

void counter_block(void) {
    uint32_t value = 0;
    __asm__ volatile(".rept 1000\n\taddi %0, %0, 1\n\t.endr" : "+r"(value));
}
