/* counter: what a board counts code by, instructions or cycles, for the benchmark image. */
/* SPDX-License-Identifier: MIT */
#ifndef COUNTER_H
#define COUNTER_H

#include <stdint.h>

/* Starts the count. */
void counter_start(void);

/* The count so far, in ticks of counter_tick_size units (counter_unit): a tick count that
 * wraps at counter_tick_mask. Reading it costs the same every time, so a difference of two
 * readings is the code between them plus a constant. counter_unit is text as bare_metal.h's
 * TEXT_IN_FLASH places it. */
uint32_t counter_ticks(void);
extern const uint32_t counter_tick_mask;
extern const uint32_t counter_tick_size;
extern const char counter_unit[];

/* Code of known cost, to check the count by: a loop of `rounds` rounds (below 65536) of
 * counter_loop_round units each, and a block of exactly 1000 units. */
void counter_loop(uint32_t rounds);
extern const uint32_t counter_loop_round;
void counter_block(void);

#endif /* COUNTER_H */
