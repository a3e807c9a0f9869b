/* fcs_crc_avr.h: what an AVR core lacks, in its own instructions: flash reads, a 4-bit shift. */
/* SPDX-License-Identifier: MIT */
/* Internal to the module: fcs_crc_arith.h takes both on AVR alone, as fcs_crc_config.h decides. */
#ifndef FCS_CRC_AVR_H
#define FCS_CRC_AVR_H

#include <avr/pgmspace.h>
#include <stdint.h>

#include "fcs_crc.h"
#include "fcs_crc_config.h"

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

#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
/* The byte loop, scheduled by hand from the fused byte step of fcs_crc_arith.h:
 *   v ^= b;  e = T[v & 0xF];  f = T[((v >> 4) ^ e) & 0xF];  v = (v >> 8) ^ (e >> 4) ^ f.
 * The value lives in four registers, v0 (bits 0-7, %A) to v3 (bits 24-31, %D); each entry is
 * four bytes in flash, low byte first, so the entry of index i is 4i bytes into the table.
 *
 * - Z points into the table. In flash the table is aligned to 64 bytes, so its 16 entries
 *   share one 256-byte page: ZH is the table's page for the whole loop, and an index is
 *   4i ORed into the table's low byte, four instructions and the ori. In SRAM the table takes
 *   no padding, and ZL:ZH are table + 4i, added in 16 bits. lpm reaches the low 64 KiB of
 *   flash, as avr-libc's pgm_read_dword does, where fcs_crc_config.h's section keeps the table.
 * - The first index is v0's low nibble, the second v0's high nibble xor e0's low one (e's
 *   bits 0-3 are e0's): swap brings v0's high nibble down.
 * - f's bytes are loaded straight into v's registers, since v >> 8 moves byte k+1 to byte k:
 *   v0 takes f0 and then xors v1 in, v1 takes f1 and xors v2, v2 takes f2 and xors v3, and v3
 *   is f3 alone. Each v_k+1 is read before its register is overwritten.
 * - e >> 4 is added byte by byte: its byte k is e_k's high nibble low and e_k+1's low nibble
 *   high. With a multiplier, e_k * 16 leaves e_k >> 4 in r1, for byte k, and e_k << 4 in r0,
 *   for byte k-1 (e0's drops out below bit 0): four mul, seven eor. Without one, swap and a
 *   mask shift e in place, byte by byte from e0: e_k's swapped nibbles xored into e_k-1 put
 *   e_k's low nibble in e_k-1's high half, and the and with 0x0F and the eor that follow
 *   take e_k's high nibble back out of e_k-1 and leave it alone in e_k; then four eor add e
 *   into v.
 * - The count runs down to 0 with sbiw: the caller gives at least one byte.
 * mul writes r1, the compiler's zero register: it is cleared once, after the loop. */
/* Z at the entry of the index whose nibble is in r30's low half. */
#if FCS_CRC_TABLE_MEMORY == FCS_CRC_TABLE_AVR_FLASH
#define FCS_CRC_AVR_Z_AT_ENTRY \
    "andi r30, 0x0F\n\t"       \
    "lsl r30\n\t"              \
    "lsl r30\n\t"              \
    "ori r30, lo8(%[table])\n\t"
#define FCS_CRC_AVR_READ "lpm "
#else
#define FCS_CRC_AVR_Z_AT_ENTRY       \
    "andi r30, 0x0F\n\t"             \
    "lsl r30\n\t"                    \
    "lsl r30\n\t"                    \
    "ldi r31, 0\n\t"                 \
    "subi r30, lo8(-(%[table]))\n\t" \
    "sbci r31, hi8(-(%[table]))\n\t"
#define FCS_CRC_AVR_READ "ld "
#endif
#if FCS_CRC_AVR_BYTE_LOOP == FCS_CRC_AVR_LOOP_SHIFT_BY_MUL
#define FCS_CRC_AVR_SET_CONSTANT "ldi %[constant], 16\n"
#define FCS_CRC_AVR_ADD_E_SHIFTED \
    "mul %[e0], %[constant]\n\t"  \
    "eor %A[value], r1\n\t"       \
    "mul %[e1], %[constant]\n\t"  \
    "eor %A[value], r0\n\t"       \
    "eor %B[value], r1\n\t"       \
    "mul %[e2], %[constant]\n\t"  \
    "eor %B[value], r0\n\t"       \
    "eor %C[value], r1\n\t"       \
    "mul %[e3], %[constant]\n\t"  \
    "eor %C[value], r0\n\t"       \
    "eor %D[value], r1\n\t"
#else
#define FCS_CRC_AVR_SET_CONSTANT "ldi %[constant], 0x0F\n"
#define FCS_CRC_AVR_ADD_E_SHIFTED \
    "swap %[e0]\n\t"              \
    "and %[e0], %[constant]\n\t"  \
    "swap %[e1]\n\t"              \
    "eor %[e0], %[e1]\n\t"        \
    "and %[e1], %[constant]\n\t"  \
    "eor %[e0], %[e1]\n\t"        \
    "swap %[e2]\n\t"              \
    "eor %[e1], %[e2]\n\t"        \
    "and %[e2], %[constant]\n\t"  \
    "eor %[e1], %[e2]\n\t"        \
    "swap %[e3]\n\t"              \
    "eor %[e2], %[e3]\n\t"        \
    "and %[e3], %[constant]\n\t"  \
    "eor %[e2], %[e3]\n\t"        \
    "eor %A[value], %[e0]\n\t"    \
    "eor %B[value], %[e1]\n\t"    \
    "eor %C[value], %[e2]\n\t"    \
    "eor %D[value], %[e3]\n\t"
#endif

/* value: v0-v3 in %A-%D. bytes: X, walked up. count: a pair sbiw counts down. entry: Z, whose
 * high byte holds the table's page in flash. byte: the byte read, then free. e0-e3: the first
 * entry, in any registers. constant: the one upper register the loop needs, for ldi: the
 * multiplier 16 that splits e's bytes, or without mul the mask 0x0F that and takes in place of
 * andi, at the same cycle. Asking no more of r16-r31, which an unoptimised build's frame
 * pointer, X, Z and the count pair leave few of, the loop compiles at every level. The asm is
 * not volatile: its result is all it gives, and the "memory" clobber alone says that it reads
 * the bytes (and the table in SRAM), so that a caller's stores before it stay, inlined or not;
 * avr-gcc 5.4 takes a volatile asm to read memory whatever it declares, which would hide a
 * clobber left out from the test that checks it. */
static inline uint32_t fcs_crc_avr_update_bytes(uint32_t value, const uint8_t *bytes,
                                                size_t count) {
    uint8_t byte, e0, e1, e2, e3, constant;
    const void *entry = fcs_nibble_table;
    /* clang-format off */
    __asm__(
        FCS_CRC_AVR_SET_CONSTANT
        "1:\n\t"
        /* v ^= b, into v0 */
        "ld %[byte], X+\n\t"
        "eor %A[value], %[byte]\n\t"
        /* e = T[v0 & 0xF] */
        "mov r30, %A[value]\n\t"
        FCS_CRC_AVR_Z_AT_ENTRY
        FCS_CRC_AVR_READ "%[e0], Z+\n\t"
        FCS_CRC_AVR_READ "%[e1], Z+\n\t"
        FCS_CRC_AVR_READ "%[e2], Z+\n\t"
        FCS_CRC_AVR_READ "%[e3], Z\n\t"
        /* f = T[((v0 >> 4) ^ e0) & 0xF], each byte into v's register below its own, after the
         * byte above is xored in: v = (v >> 8) ^ f */
        "mov r30, %A[value]\n\t"
        "swap r30\n\t"
        "eor r30, %[e0]\n\t"
        FCS_CRC_AVR_Z_AT_ENTRY
        FCS_CRC_AVR_READ "%A[value], Z+\n\t"
        "eor %A[value], %B[value]\n\t"
        FCS_CRC_AVR_READ "%B[value], Z+\n\t"
        "eor %B[value], %C[value]\n\t"
        FCS_CRC_AVR_READ "%C[value], Z+\n\t"
        "eor %C[value], %D[value]\n\t"
        FCS_CRC_AVR_READ "%D[value], Z\n\t"
        /* v ^= e >> 4 */
        FCS_CRC_AVR_ADD_E_SHIFTED
        "sbiw %[count], 1\n\t"
        "brne 1b\n\t"
        "clr __zero_reg__"
        : [value] "+r"(value), [bytes] "+x"(bytes), [count] "+w"(count), [entry] "+z"(entry),
          [byte] "=&r"(byte), [e0] "=&r"(e0), [e1] "=&r"(e1), [e2] "=&r"(e2), [e3] "=&r"(e3),
          [constant] "=&d"(constant)
        : [table] "i"(fcs_nibble_table)
        : "r0", "memory");
    /* clang-format on */
    return value;
}
#endif

#endif /* FCS_CRC_AVR_H */
