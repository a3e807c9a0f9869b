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
/* The pointer pair at the entry of the index whose nibble is in its low register's low half:
 * Z in the loops below, but for bytes in flash with the table in SRAM, X. */
/* clang-format off */
#if FCS_CRC_TABLE_MEMORY == FCS_CRC_TABLE_AVR_FLASH
#define FCS_CRC_AVR_AT_ENTRY(low, high) \
    "andi " low ", 0x0F\n\t"            \
    "lsl " low "\n\t"                   \
    "lsl " low "\n\t"                   \
    "ori " low ", lo8(%[table])\n\t"
#define FCS_CRC_AVR_READ "lpm "
#else
#define FCS_CRC_AVR_AT_ENTRY(low, high)   \
    "andi " low ", 0x0F\n\t"              \
    "lsl " low "\n\t"                     \
    "lsl " low "\n\t"                     \
    "ldi " high ", 0\n\t"                 \
    "subi " low ", lo8(-(%[table]))\n\t"  \
    "sbci " high ", hi8(-(%[table]))\n\t"
#define FCS_CRC_AVR_READ "ld "
#endif
/* clang-format on */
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

/* The steps over a byte, once it is in %[byte], with the table read through the pointer pair
 * `pair` (its registers `low` and `high`). */
/* clang-format off */
#define FCS_CRC_AVR_BYTE_STEPS(pair, low, high)                                                 \
    /* v ^= b, into v0 */                                                                       \
    "eor %A[value], %[byte]\n\t"                                                                \
    /* e = T[v0 & 0xF] */                                                                       \
    "mov " low ", %A[value]\n\t"                                                                \
    FCS_CRC_AVR_AT_ENTRY(low, high)                                                             \
    FCS_CRC_AVR_READ "%[e0], " pair "+\n\t"                                                     \
    FCS_CRC_AVR_READ "%[e1], " pair "+\n\t"                                                     \
    FCS_CRC_AVR_READ "%[e2], " pair "+\n\t"                                                     \
    FCS_CRC_AVR_READ "%[e3], " pair "\n\t"                                                      \
    /* f = T[((v0 >> 4) ^ e0) & 0xF], each byte into v's register below its own, after the     \
     * byte above is xored in: v = (v >> 8) ^ f */                                              \
    "mov " low ", %A[value]\n\t"                                                                \
    "swap " low "\n\t"                                                                          \
    "eor " low ", %[e0]\n\t"                                                                    \
    FCS_CRC_AVR_AT_ENTRY(low, high)                                                             \
    FCS_CRC_AVR_READ "%A[value], " pair "+\n\t"                                                 \
    "eor %A[value], %B[value]\n\t"                                                              \
    FCS_CRC_AVR_READ "%B[value], " pair "+\n\t"                                                 \
    "eor %B[value], %C[value]\n\t"                                                              \
    FCS_CRC_AVR_READ "%C[value], " pair "+\n\t"                                                 \
    "eor %C[value], %D[value]\n\t"                                                              \
    FCS_CRC_AVR_READ "%D[value], " pair "\n\t"                                                  \
    /* v ^= e >> 4 */                                                                           \
    FCS_CRC_AVR_ADD_E_SHIFTED
/* clang-format on */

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
        "ld %[byte], X+\n\t"
        FCS_CRC_AVR_BYTE_STEPS("Z", "r30", "r31")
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

/* The same loop over bytes in flash, read as the table is, through Z, the one pair that lpm
 * reads through. With the table in flash too, the bytes' address waits in X while Z reads
 * the entries: per byte, two movw and ZH set back to the table's page, and lpm's third cycle,
 * 4 cycles more than from SRAM. With the table in SRAM the address stays in Z and X reads the
 * entries, one cycle more. On a part with more than 64 KiB of flash, elpm reads RAMPZ:Z and
 * carries into RAMPZ: the asm sets RAMPZ to the bytes' bits 16-23 (page) and gives the caller's
 * back before it ends, with page where the carries took it, so that no code of the compiler's
 * runs with RAMPZ changed (avr-gcc takes it to be 0 on parts whose RAMPZ extends data
 * addresses too; interrupts save it). The entries are read with lpm, which ignores RAMPZ, or
 * through X, which it never extends. The "memory" clobber keeps the caller's writes to flash
 * (with spm, through I/O registers the compiler sees as memory) before the reads. */
#if FCS_CRC_AVR_FAR_FLASH
#define FCS_CRC_AVR_FROM_FLASH_READ "elpm "
#define FCS_CRC_AVR_RAMPZ_SET_TO_PAGE   \
    "in %[caller_rampz], __RAMPZ__\n\t" \
    "out __RAMPZ__, %[page]\n\t"
#define FCS_CRC_AVR_RAMPZ_BACK_TO_CALLERS \
    "in %[page], __RAMPZ__\n\t"           \
    "out __RAMPZ__, %[caller_rampz]\n\t"
#else
#define FCS_CRC_AVR_FROM_FLASH_READ "lpm "
#define FCS_CRC_AVR_RAMPZ_SET_TO_PAGE
#define FCS_CRC_AVR_RAMPZ_BACK_TO_CALLERS
#endif
#if FCS_CRC_TABLE_MEMORY == FCS_CRC_TABLE_AVR_FLASH
/* clang-format off */
#define FCS_CRC_AVR_FROM_FLASH_BYTE               \
    "movw r30, r26\n\t"                           \
    FCS_CRC_AVR_FROM_FLASH_READ "%[byte], Z+\n\t" \
    "movw r26, r30\n\t"                           \
    "ldi r31, hi8(%[table])\n\t"
/* clang-format on */
#define FCS_CRC_AVR_FROM_FLASH_TABLE_PAIR "Z", "r30", "r31"
#define FCS_CRC_AVR_FROM_FLASH_ADDRESS "+x"
#define FCS_CRC_AVR_FROM_FLASH_ENTRY_POINTER "=&z"
#else
#define FCS_CRC_AVR_FROM_FLASH_BYTE FCS_CRC_AVR_FROM_FLASH_READ "%[byte], Z+\n\t"
#define FCS_CRC_AVR_FROM_FLASH_TABLE_PAIR "X", "r26", "r27"
#define FCS_CRC_AVR_FROM_FLASH_ADDRESS "+z"
#define FCS_CRC_AVR_FROM_FLASH_ENTRY_POINTER "=&x"
#endif
/* The pair's three names are one argument until they are expanded. */
#define FCS_CRC_AVR_BYTE_STEPS_THROUGH(pair_and_registers) \
    FCS_CRC_AVR_BYTE_STEPS(pair_and_registers)

#if FCS_CRC_AVR_FAR_FLASH
#define FCS_CRC_AVR_RAMPZ_OPERANDS , [page] "+r"(*page), [caller_rampz] "=&r"(caller_rampz)
#else
#define FCS_CRC_AVR_RAMPZ_OPERANDS
#endif

/* value, byte, e0-e3, constant: as in the loop above. address, page: the bytes' flash address,
 * bits 0-15 (in X with the table in flash, in Z with it in SRAM) and 16-23, each left past the
 * bytes. count: a pair sbiw counts down, from 1, or from 0 for 65536. entry: the pair the table
 * is read through, Z or X, the other one. caller_rampz: RAMPZ as the caller had it. */
static inline uint32_t fcs_crc_avr_update_flash_bytes(uint32_t value, uint16_t *address,
                                                      uint8_t *page, uint16_t count) {
    uint8_t byte, e0, e1, e2, e3, constant;
    uint16_t entry;
#if FCS_CRC_AVR_FAR_FLASH
    uint8_t caller_rampz;
#else
    (void)page; /* 0: no part without elpm has flash past 64 KiB */
#endif
    /* clang-format off */
    __asm__(
        FCS_CRC_AVR_RAMPZ_SET_TO_PAGE
        FCS_CRC_AVR_SET_CONSTANT
        "1:\n\t"
        FCS_CRC_AVR_FROM_FLASH_BYTE
        FCS_CRC_AVR_BYTE_STEPS_THROUGH(FCS_CRC_AVR_FROM_FLASH_TABLE_PAIR)
        "sbiw %[count], 1\n\t"
        "brne 1b\n\t"
        FCS_CRC_AVR_RAMPZ_BACK_TO_CALLERS
        "clr __zero_reg__"
        : [value] "+r"(value), [address] FCS_CRC_AVR_FROM_FLASH_ADDRESS(*address),
          [count] "+w"(count), [entry] FCS_CRC_AVR_FROM_FLASH_ENTRY_POINTER(entry),
          [byte] "=&r"(byte), [e0] "=&r"(e0), [e1] "=&r"(e1), [e2] "=&r"(e2), [e3] "=&r"(e3),
          [constant] "=&d"(constant) FCS_CRC_AVR_RAMPZ_OPERANDS
        : [table] "i"(fcs_nibble_table)
        : "r0", "memory");
    /* clang-format on */
    return value;
}
#endif

#endif /* FCS_CRC_AVR_H */
