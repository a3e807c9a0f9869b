/* fcs_crc_avr.h: what an AVR core lacks, in its own instructions: flash reads, a 4-bit shift. */
/* SPDX-License-Identifier: MIT */
/* Internal to the module: fcs_crc_arith.h takes both on AVR alone, as fcs_crc_config.h decides. */
#ifndef FCS_CRC_AVR_H
#define FCS_CRC_AVR_H

#include <avr/pgmspace.h>
#include <stdint.h>

#include "fcs_crc.h"

/* An entry of the table kept in flash, read with lpm. A macro, so that each index keeps the type
 * it has where it is read: a function's parameter would widen the 8-bit ones. */
/* NOLINTNEXTLINE(cppcoreguidelines-macro-usage) */
#define FCS_CRC_AVR_FLASH_ENTRY(index) pgm_read_dword(&fcs_nibble_table[index])

/* avr-gcc shifts a 32-bit value by 4 bits with a loop of 28 cycles, at -O2 as at -Os; written
 * out, the shift takes 16 (avr-gcc 5.4). The fused byte step shifts one looked-up entry so
 * per byte. */
static inline uint32_t fcs_crc_avr_shift_right_4(uint32_t value) {
    __asm__(
        "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0\n\t"
        "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0\n\t"
        "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0\n\t"
        "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0"
        : "+r"(value));
    return value;
}

#endif /* FCS_CRC_AVR_H */
