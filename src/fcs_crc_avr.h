/* fcs_crc_avr.h: on AVR, where fcs_crc.cpp puts fcs_nibble_table and how its loops read it. */
/* SPDX-License-Identifier: MIT */
#ifndef FCS_CRC_AVR_H
#define FCS_CRC_AVR_H

/* An AVR core reads flash and SRAM with different instructions, and a table left as plain
 * constant data is copied to SRAM at start-up: 64 bytes of an ATmega328P's 2048. So the
 * table stays in flash and the loops read it with lpm, unless FCS_CRC_AVR_TABLE_IN_SRAM=1,
 * which trades those 64 bytes for a cycle or two a look-up. The one switch sets both where
 * the table goes and how it is read, so that no build can put it in one memory and read
 * it from the other; FCS_NIBBLE_TABLE_ATTRIBUTES, which places it elsewhere, is refused. */
#ifdef FCS_NIBBLE_TABLE_ATTRIBUTES
#error "on AVR, FCS_CRC_AVR_TABLE_IN_SRAM=0 (flash, the default) or 1 places fcs_nibble_table, not FCS_NIBBLE_TABLE_ATTRIBUTES"
#endif
#ifndef FCS_CRC_AVR_TABLE_IN_SRAM
#define FCS_CRC_AVR_TABLE_IN_SRAM 0
#endif

#if FCS_CRC_AVR_TABLE_IN_SRAM
#define FCS_NIBBLE_TABLE_ATTRIBUTES
#define FCS_CRC_TABLE_ENTRY(index) fcs_nibble_table[index]
#define FCS_CRC_CONSTANT_TABLE_READS 1
#else
#include <avr/pgmspace.h>
#define FCS_NIBBLE_TABLE_ATTRIBUTES PROGMEM
#define FCS_CRC_TABLE_ENTRY(index) pgm_read_dword(&fcs_nibble_table[index])
/* A constant expression cannot run lpm, so this build proves nothing at compile time; the
 * SRAM build and every other target's do. */
#define FCS_CRC_CONSTANT_TABLE_READS 0
#endif

/* avr-gcc shifts a 32-bit value by 4 bits with a loop of 28 cycles, at -O2 as at -Os; written
 * out, the shift takes 16. The fused byte step shifts one looked-up entry so per byte. A
 * constant expression cannot run it: builds that prove their loops at compile time shift
 * in C++. */
#define FCS_CRC_SHIFT_RIGHT_4(value) fcs_crc_avr_shift_right_4(value)
static inline uint32_t fcs_crc_avr_shift_right_4(uint32_t value) {
    __asm__("lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0\n\t"
            "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0\n\t"
            "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0\n\t"
            "lsr %D0\n\tror %C0\n\tror %B0\n\tror %A0"
            : "+r"(value));
    return value;
}

#endif /* FCS_CRC_AVR_H */
