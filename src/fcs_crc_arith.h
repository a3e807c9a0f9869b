// fcs_crc_arith.h: the arithmetic every form of the module shares: steps, products, powers of x.
// SPDX-License-Identifier: MIT
//
// Internal to the module, below both forms: the portable loops (fcs_crc_portable.h) and the
// AVX2 form (fcs_crc_avx2.cpp) take their steps from here, and the joins their products, so
// that each is written once. Everything here is a function of its arguments and of
// fcs_nibble_table, with internal linkage in each source that includes it.
#ifndef FCS_CRC_ARITH_H
#define FCS_CRC_ARITH_H

#include <stddef.h>
#include <stdint.h>

#include "fcs_crc.h"
#include "fcs_crc_config.h"
#if FCS_CRC_AVR_PORT
#include "fcs_crc_avr.h"
#endif

// With no C++ library to lean on, the module has what C has: plain arrays, pointers walked
// over them, and macros where a statement must stay a statement.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-macro-usage)

namespace fcs_crc_detail {

// The register holds a polynomial modulo the generator in reflected order: bit 31 is the
// coefficient of x^0 and bit 0 that of x^31. Times x moves every coefficient one bit down;
// the x^31 term that drops out becomes x^32, which the generator reduces to its lower terms,
// the reflected polynomial.
static constexpr uint32_t reflected_polynomial = 0xEDB88320u;
static constexpr uint32_t x_to_the_0 = 0x80000000u;
static constexpr uint32_t top_nibble = 0xF0000000u;

static constexpr uint32_t times_x(uint32_t poly) noexcept {
    return (poly >> 1) ^ (reflected_polynomial & (0u - (poly & 1u)));
}

// The table's entry for the low nibble of `value`. Inlined everywhere, builds for size
// included, since a call per nibble would cost more than the look-up.
#if FCS_CRC_TABLE_MEMORY == FCS_CRC_TABLE_AVR_FLASH
#define FCS_CRC_TABLE_ENTRY(index) FCS_CRC_AVR_FLASH_ENTRY(index)
#else
#define FCS_CRC_TABLE_ENTRY(index) fcs_nibble_table[index]
#endif
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t entry_for(uint32_t value) noexcept {
    return FCS_CRC_TABLE_ENTRY(value & 0xFu);
}

// One nibble step is value = (value >> 4) ^ entry_for(value) (fcs_crc.cpp shows why, above
// the table). Each byte is consumed low nibble first. Xoring the whole byte in at once is the
// same as xoring each nibble just before its look-up: the high nibble rides in bits 4-7, which
// the first index ignores, the first shift brings it down to bits 0-3 for the second index,
// and the second shift drops it. So a byte, once xored in, takes two nibble steps:
//   v1 = (v >> 4) ^ e,  with e = entry_for(v),  and  v2 = (v1 >> 4) ^ entry_for(v1).
// The steps are a macro on the named value, not a function returning the next value nor one
// taking it by reference: GCC for Thumb-1 then keeps the value in one register, and either
// function costs it one or two register copies a byte (measured on Cortex-M0+, GCC 12).
#define FCS_CRC_TWO_NIBBLE_STEPS(value)                           \
    ((value) = ((value) >> 4) ^ fcs_crc_detail::entry_for(value), \
     (value) = ((value) >> 4) ^ fcs_crc_detail::entry_for(value))

// The same two steps with the value moved by a whole byte. Shifting v1 distributes over its
// xor, v1 >> 4 = (v >> 8) ^ (e >> 4), and the second index only sees v1's low nibble, which is
// that of (v >> 4) ^ e, so
//   v2 = (v >> 8) ^ (e >> 4) ^ entry_for((v >> 4) ^ e).
// On a core that shifts one bit an instruction (AVR), v >> 8 is a move of bytes and
// (v >> 4) & 0xF a swap of the low byte's nibbles, so e >> 4 is the only 32-bit shift left of
// the two; a core with a barrel shifter does the plain steps in fewer operations. Both indices
// are worked out in 8 bits, which avr-gcc 5 would otherwise work out in 32.
#if FCS_CRC_AVR_PORT
#define FCS_CRC_SHIFT_RIGHT_4(value) fcs_crc_avr_shift_right_4(value)
#else
#define FCS_CRC_SHIFT_RIGHT_4(value) ((value) >> 4)
#endif
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t
fused_nibble_steps(uint32_t value) noexcept {
    const uint8_t low_byte = static_cast<uint8_t>(value);
    const uint32_t first = FCS_CRC_TABLE_ENTRY(low_byte & 0xFu);
    const uint8_t second_index =
        static_cast<uint8_t>((low_byte >> 4) ^ static_cast<uint8_t>(first));
    return (value >> 8) ^ FCS_CRC_SHIFT_RIGHT_4(first) ^ FCS_CRC_TABLE_ENTRY(second_index & 0xFu);
}

// The step every loop takes per byte, once the byte is xored into the value.
#if FCS_CRC_BYTE_STEP == FCS_CRC_STEP_FUSED
#define FCS_CRC_STEP_OVER_BYTE(value) ((value) = fcs_crc_detail::fused_nibble_steps(value))
#else
#define FCS_CRC_STEP_OVER_BYTE(value) FCS_CRC_TWO_NIBBLE_STEPS(value)
#endif

// The conventional step over a zero nibble multiplies the register by x^4: its low nibble, the
// coefficients of x^28 to x^31, leaves as x^32 to x^35, which the generator reduces to the
// conventional entry for that nibble. That entry is the folded table's entry 15 - j with its
// top nibble inverted, so the one table serves here too.
static FCS_CRC_CONSTEXPR uint32_t times_x4(uint32_t poly) noexcept {
    return (poly >> 4) ^ top_nibble ^ entry_for(poly ^ 0xFu);
}

// The product of two polynomials is the one times each power of x that the other holds.
// Horner's rule takes the other's coefficients four at a time from its highest powers (bits
// 0-3) down: each round multiplies what it has by x^4 and adds the nibble's share, poly times
// x^3 down to x^0 for its bits 0 to 3, picked by masks rather than branches. Only the
// multiplication by x^4 stands on the chain from round to round; the shares are computed
// beside it. One copy serves every join and every squaring: inlined at each, it would cost
// code and gain nothing measurable.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the product is the same either way
static FCS_CRC_NOINLINE FCS_CRC_CONSTEXPR uint32_t multiply(uint32_t poly,
                                                            uint32_t other) noexcept {
    const uint32_t times_1 = poly;
    const uint32_t times_x1 = times_x(times_1);
    const uint32_t times_x2 = times_x(times_x1);
    const uint32_t times_x3 = times_x(times_x2);
    uint32_t product = 0;
    for (unsigned shift = 0; shift < 32; shift += 4) {
        const uint32_t nibble = other >> shift;
        const uint32_t share =
            (times_x3 & (0u - (nibble & 1u))) ^ (times_x2 & (0u - ((nibble >> 1) & 1u))) ^
            (times_x1 & (0u - ((nibble >> 2) & 1u))) ^ (times_1 & (0u - ((nibble >> 3) & 1u)));
        product = times_x4(product) ^ share;
    }
    return product;
}

// x^exponent for exponents below 64, the leading bits of a larger one: a single coefficient
// below x^32, and from x^32 on, the generator's lower terms times the rest.
static FCS_CRC_CONSTEXPR uint32_t x_to_the_small(uint32_t exponent) noexcept {
    if (exponent < 32) {
        return x_to_the_0 >> exponent;
    }
    uint32_t power = reflected_polynomial;
    for (exponent -= 32; exponent >= 4; exponent -= 4) {
        power = times_x4(power);
    }
    for (; exponent > 0; --exponent) {
        power = times_x(power);
    }
    return power;
}

// x^exponent by square-and-multiply over the exponent's bits from the top, its six leading
// bits taken at once: each further bit squares the power, and a 1 multiplies it by x once
// more. 26 squarings at most. (The leading bits are found by shifting rather than by a count
// of leading zeros, which on ARMv6-M would call a helper from the compiler's run-time
// library.)
static FCS_CRC_CONSTEXPR uint32_t x_to_the(uint32_t exponent) noexcept {
    int bit = 0;
    while ((exponent >> bit) >= 64u) {
        ++bit;
    }
    uint32_t power = x_to_the_small(exponent >> bit);
    while (--bit >= 0) {
        power = multiply(power, power);
        if (((exponent >> bit) & 1u) != 0) {
            power = times_x(power);
        }
    }
    return power;
}

// x^(8n), which moves an FCS value past n bytes. x^(2^32) = x modulo the generator, and x has
// an inverse since the generator's x^0 term is 1, so x^(2^32 - 1) = 1: exponents of x count
// modulo 2^32 - 1. Modulo 2^32 - 1, 2^32 is 1, so a 64-bit count reduces to the sum of its two
// 32-bit halves, and that sum to the sum of its own (below 2^32 after these two rounds); and 8
// times a residue is the residue's 32 bits rotated left by 3. So any count, up to 2^64 - 1,
// needs at most 26 squarings. One copy serves the streams, the AVX2 form and fcs_combine.
static FCS_CRC_NOINLINE FCS_CRC_CONSTEXPR uint32_t x_to_the_8n(uint64_t count) noexcept {
    const uint64_t low_half = 0xFFFFFFFFu;
    const uint64_t folded = (count & low_half) + (count >> 32);
    const uint32_t residue = static_cast<uint32_t>((folded & low_half) + (folded >> 32));
    return x_to_the(residue << 3 | residue >> 29);
}

// Why joining is exact. The conventional register is linear in its start value and the bytes
// together: run from r over bytes B, it ends at r * x^(8|B|) + R(B), where R(B) is the run of
// B from 0. Complementing adds U, the polynomial whose 32 coefficients are all 1, so the
// module's value v = ~r = r + U ends at
// (v + U) * x^(8|B|) + R(B) + U = v * x^(8|B|) + (U * x^(8|B|) + R(B) + U),
// and the bracket is that run from v = 0: fcs_update(v, B) = v * x^(8|B|) + fcs_compute(B).
// With v = fcs_compute(A) this is the FCS of A followed by B. So a stream or lane may start
// from the caller's resume value, and every other from 0, as a fresh input of its own.
static FCS_CRC_CONSTEXPR uint32_t join(uint32_t first, uint32_t second, uint32_t shift) noexcept {
    return multiply(first, shift) ^ second;
}

}  // namespace fcs_crc_detail

// NOLINTEND(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-macro-usage)

#endif  // FCS_CRC_ARITH_H
