// fcs_crc: the folded nibble table, the CRC loops and lanes, and the joins of FCS values.
// SPDX-License-Identifier: MIT
//
// Plain C++11 over the C headers alone, so that every small core's toolchain builds it, with
// or without a C++ library: the loops run at every level from C++11, and from C++14, where
// constant expressions may loop, the build proves them against the definition.
#if !defined(__cplusplus) || __cplusplus < 201103L
#error "fcs_crc.cpp is C++11 or later: compile it with -std=c++11 (or gnu++11) or a later level"
#endif

#include "fcs_crc.h"
// On x86-64 the build may add an AVX2 form, in a source of its own, chosen at run time.
#if defined(FCS_CRC_SIMD) && FCS_CRC_SIMD != 0 && defined(__x86_64__)
#include "fcs_crc_avx2.h"
#endif
#ifndef FCS_CRC_USE_AVX2
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the preprocessor decides what is compiled
#define FCS_CRC_USE_AVX2 0
#endif

// With no C++ library to lean on, the source has what C has: plain arrays, pointers walked
// over them, and macros for what the target and the language level decide.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay, cppcoreguidelines-macro-usage)

#if defined(__AVR__)
#include "fcs_crc_avr.h"  // on AVR the table stays in flash, and is read from there
#else
// A build may give the table attributes of its own, to place it: on a part whose flash has
// wait states, a table in RAM is read faster, for instance with
// -DFCS_NIBBLE_TABLE_ATTRIBUTES='__attribute__((section(".data.fcs_nibble_table")))'
// where the startup code copies .data* to RAM. By default it is read-only data.
#ifndef FCS_NIBBLE_TABLE_ATTRIBUTES
#define FCS_NIBBLE_TABLE_ATTRIBUTES
#endif
#define FCS_CRC_TABLE_ENTRY(index) fcs_nibble_table[index]
#define FCS_CRC_CONSTANT_TABLE_READS 1
#endif

// Which loop a build compiles: FCS_CRC_LANES=1 or 0 chooses, and otherwise the target
// does. Lanes pay only on a core that runs several chains of look-ups side by side: they
// were measured to on x86-64, and they cost time and code on in-order cores such as
// Cortex-M, where a word at a time is fastest. Builds for size take the byte loop.
#if defined(FCS_CRC_LANES)
#define FCS_CRC_USE_LANES (FCS_CRC_LANES != 0)
#elif defined(__x86_64__) && !defined(__OPTIMIZE_SIZE__)
#define FCS_CRC_USE_LANES 1
#else
#define FCS_CRC_USE_LANES 0
#endif
#if defined(__OPTIMIZE_SIZE__) || defined(__AVR__)
#define FCS_CRC_USE_WORDS 0
#else
#define FCS_CRC_USE_WORDS 1
#endif

// The words are read by one load where the compiler has the builtins for it: GCC and
// clang (a constant evaluation tells itself apart from GCC 9 and clang 9 on). Elsewhere
// the word is assembled from its bytes, which gives the same value.
#if defined(__has_builtin)
#if __has_builtin(__builtin_assume_aligned) && __has_builtin(__builtin_memcpy) && \
    __has_builtin(__builtin_bswap32) && __has_builtin(__builtin_is_constant_evaluated)
#define FCS_CRC_WORD_LOADS 1
#endif
#elif defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 9
#define FCS_CRC_WORD_LOADS 1
#endif
#ifndef FCS_CRC_WORD_LOADS
#define FCS_CRC_WORD_LOADS 0
#endif

// The proofs run the loops in constant expressions: that needs C++14, and a table that a
// constant expression can read. (GCC 5, avr-gcc's version, crashes evaluating the lanes.)
#if __cplusplus >= 201402L && FCS_CRC_CONSTANT_TABLE_READS && \
    !(FCS_CRC_USE_LANES && defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 6)
#define FCS_CRC_CONSTEXPR constexpr
#define FCS_CRC_PROOFS 1
#else
#define FCS_CRC_CONSTEXPR
#define FCS_CRC_PROOFS 0
#endif

// Each pass of the byte loop takes at most three bytes, and a word's steps are written out:
// clang unrolls both all the same, which costs Cortex-M3 code some 230 bytes and gains
// nothing measurable.
#if defined(__clang__)
#define FCS_CRC_NO_UNROLL _Pragma("clang loop unroll(disable)")
#else
#define FCS_CRC_NO_UNROLL
#endif

#if defined(__GNUC__)
#define FCS_CRC_ALWAYS_INLINE __attribute__((__always_inline__)) inline
#define FCS_CRC_NOINLINE __attribute__((__noinline__))
#else
#define FCS_CRC_ALWAYS_INLINE inline
#define FCS_CRC_NOINLINE
#endif

namespace {

// The register holds a polynomial modulo the generator in reflected order: bit 31 is
// the coefficient of x^0 and bit 0 that of x^31. Times x moves every coefficient one
// bit down; the x^31 term that drops out becomes x^32, which the generator reduces to
// its lower terms, the reflected polynomial.
constexpr uint32_t reflected_polynomial = 0xEDB88320u;
constexpr uint32_t x_to_the_0 = 0x80000000u;
constexpr uint32_t top_nibble = 0xF0000000u;

constexpr uint32_t times_x(uint32_t poly) noexcept {
    return (poly >> 1) ^ (reflected_polynomial & (0u - (poly & 1u)));
}

#if FCS_CRC_PROOFS
// The conventional 4-bit entry of the reflected CRC-32: the nibble shifted through
// the register four times, the polynomial folded in whenever a 1 drops out.
constexpr uint32_t conventional_nibble_entry(uint32_t nibble) noexcept {
    return times_x(times_x(times_x(times_x(nibble))));
}
#endif

}  // namespace

// The running value is kept as the complement of the conventional register r, so it
// starts at 0 (r's preset of all ones) and ends as the FCS (r's final complement).
// One conventional nibble step is r' = (r >> 4) ^ S[(r ^ n) & 0xF]. With v = ~r:
//   r >> 4 = ~v >> 4 is ~(v >> 4) with its top four bits cleared, that is
//   (v >> 4) ^ 0x0FFFFFFF, and (r ^ n) & 0xF = (~v ^ n) & 0xF is 15 - ((v ^ n) & 0xF),
// so v' = ~r' = (v >> 4) ^ S[15 - ((v ^ n) & 0xF)] ^ 0xF0000000. The table below is
// therefore S reversed with its top nibble inverted, and the loop needs no complement.
FCS_NIBBLE_TABLE_ATTRIBUTES constexpr uint32_t fcs_nibble_table[16] = {
    0x4DBDF21Cu, 0x500AE278u, 0x76D3D2D4u, 0x6B64C2B0u,  // 0-3
    0x3B61B38Cu, 0x26D6A3E8u, 0x000F9344u, 0x1DB88320u,  // 4-7
    0xA005713Cu, 0xBDB26158u, 0x9B6B51F4u, 0x86DC4190u,  // 8-11
    0xD6D930ACu, 0xCB6E20C8u, 0xEDB71064u, 0xF0000000u,  // 12-15
};

namespace {

#if FCS_CRC_PROOFS
constexpr bool table_follows_folding_rule() noexcept {
    for (uint32_t i = 0; i < 16; ++i) {
        if (fcs_nibble_table[i] != (conventional_nibble_entry(15u - i) ^ top_nibble)) {
            return false;
        }
    }
    return true;
}
static_assert(table_follows_folding_rule(), "an entry of fcs_nibble_table is mistyped");
#endif

// One step takes the value's low nibble: value = (value >> 4) ^ entry_for(value).
// Inlined everywhere, builds for size included, since a call per nibble would cost more
// than the look-up.
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t entry_for(uint32_t value) noexcept {
    return FCS_CRC_TABLE_ENTRY(value & 0xFu);
}

// The one switch for the step every loop takes per byte: FCS_CRC_FUSED_BYTE_STEP=1 or 0
// chooses, and otherwise the target does, fused only where it was measured to win.
#if defined(FCS_CRC_FUSED_BYTE_STEP)
#define FCS_CRC_USE_FUSED_BYTE_STEP (FCS_CRC_FUSED_BYTE_STEP != 0)
#elif defined(__AVR__)
#define FCS_CRC_USE_FUSED_BYTE_STEP 1
#else
#define FCS_CRC_USE_FUSED_BYTE_STEP 0
#endif

// Each byte is consumed low nibble first. Xoring the whole byte in at once is the same
// as xoring each nibble just before its look-up: the high nibble rides in bits 4-7,
// which the first index ignores, the first shift brings it down to bits 0-3 for the
// second index, and the second shift drops it. So a byte, once xored in, takes two steps:
//   v1 = (v >> 4) ^ e,  with e = entry_for(v),  and  v2 = (v1 >> 4) ^ entry_for(v1).
// The steps are a macro on the named value, not a function returning the next value nor
// one taking it by reference: GCC for Thumb-1 then keeps the value in one register, and
// either function costs it one or two register copies a byte (measured on Cortex-M0+).
#if !FCS_CRC_USE_FUSED_BYTE_STEP || FCS_CRC_PROOFS
#define FCS_CRC_TWO_NIBBLE_STEPS(value) \
    ((value) = ((value) >> 4) ^ entry_for(value), (value) = ((value) >> 4) ^ entry_for(value))
#endif

// The same two steps with the value moved by a whole byte. Shifting v1 distributes over
// its xor, v1 >> 4 = (v >> 8) ^ (e >> 4), and the second index only sees v1's low nibble,
// which is that of (v >> 4) ^ e, so
//   v2 = (v >> 8) ^ (e >> 4) ^ entry_for((v >> 4) ^ e).
// On a core that shifts one bit an instruction (AVR), v >> 8 is a move of bytes and
// (v >> 4) & 0xF a swap of the low byte's nibbles, so e >> 4 is the only 32-bit shift
// left of the two; a core with a barrel shifter does the plain steps in fewer operations.
#if FCS_CRC_USE_FUSED_BYTE_STEP || FCS_CRC_PROOFS
// Both indices are worked out in 8 bits, which avr-gcc 5 would otherwise work out in 32.
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t fused_nibble_steps(uint32_t value) noexcept {
    const uint8_t low_byte = static_cast<uint8_t>(value);
    const uint32_t first = FCS_CRC_TABLE_ENTRY(low_byte & 0xFu);
    const uint8_t second_index =
        static_cast<uint8_t>((low_byte >> 4) ^ static_cast<uint8_t>(first));
#if defined(FCS_CRC_SHIFT_RIGHT_4) && !FCS_CRC_PROOFS
    const uint32_t first_shifted = FCS_CRC_SHIFT_RIGHT_4(first);
#else
    const uint32_t first_shifted = first >> 4;
#endif
    return (value >> 8) ^ first_shifted ^ FCS_CRC_TABLE_ENTRY(second_index & 0xFu);
}
#endif

#if FCS_CRC_USE_FUSED_BYTE_STEP
#define FCS_CRC_BYTE_STEP(value) ((value) = fused_nibble_steps(value))
#else
#define FCS_CRC_BYTE_STEP(value) FCS_CRC_TWO_NIBBLE_STEPS(value)
#endif

#if FCS_CRC_PROOFS
// Both forms give v >> 8 xored with what they look up from v's low byte alone, so they
// agree on every value once they agree on every low byte under any one upper part.
constexpr bool both_byte_steps_agree() noexcept {
    for (uint32_t low = 0; low < 256; ++low) {
        uint32_t fused = 0xA5C3E100u | low;
        uint32_t plain = fused;
        fused = fused_nibble_steps(fused);
        FCS_CRC_TWO_NIBBLE_STEPS(plain);
        if (fused != plain) {
            return false;
        }
    }
    return true;
}
static_assert(both_byte_steps_agree(), "the fused byte step is the two nibble steps");
#endif

// Built for size, that is the whole loop, and the proofs below hold the others to it. It is
// tested at its foot, as a do-while, since a loop tested at its head costs Thumb code a
// second branch per byte, and counts an index up to the count: over a pointer to the end,
// clang for Thumb-1 puts a compare in the loop; counting down, GCC spends a register copy.
#if !FCS_CRC_USE_WORDS || FCS_CRC_PROOFS
FCS_CRC_CONSTEXPR uint32_t fold_bytes(uint32_t value, const uint8_t* bytes, size_t count) noexcept {
    if (count == 0) {
        return value;
    }
    size_t index = 0;
    do {
        value ^= bytes[index];
        FCS_CRC_BYTE_STEP(value);
    } while (++index != count);
    return value;
}
#endif

#if FCS_CRC_USE_WORDS || FCS_CRC_USE_LANES
// The same holds for four bytes at once: xored in as one little-endian word, byte k rides
// in bits 8k to 8k+7 until the 2k look-ups before it have shifted it down to bits 0-7,
// where the byte loop would have put it.
//
// Every caller passes an address on a word boundary, and the word is read as one aligned
// load: copied, since reading bytes through a uint32_t pointer would break the aliasing
// rules, and told its alignment, since otherwise a compiler for a core without fast
// unaligned loads (RISC-V, Cortex-M0+) assembles it from four byte loads, and clang for
// Cortex-M3 splits even a word it built from shifts back into them. A big-endian core
// swaps the loaded word into the bytes' order. A constant evaluation can do neither, and
// builds the word from its bytes with shifts, which gives the same word on any host.
#if !FCS_CRC_WORD_LOADS || FCS_CRC_PROOFS
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_from_bytes(const uint8_t* four) noexcept {
    return static_cast<uint32_t>(four[0]) | static_cast<uint32_t>(four[1]) << 8 |
           static_cast<uint32_t>(four[2]) << 16 | static_cast<uint32_t>(four[3]) << 24;
}
#endif

#if FCS_CRC_WORD_LOADS
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_at(const uint8_t* four) noexcept {
#if FCS_CRC_PROOFS
    if (__builtin_is_constant_evaluated()) {
        return word_from_bytes(four);
    }
#endif
    uint32_t word = 0;
    __builtin_memcpy(&word, __builtin_assume_aligned(four, 4), 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap32(word);
#endif
    return word;
}
#else
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_at(const uint8_t* four) noexcept {
    return word_from_bytes(four);
}
#endif

// The four bytes' steps are written out rather than looped over, so that no build depends
// on its compiler's unroller for them.
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_step(uint32_t value, uint32_t word) noexcept {
    value ^= word;
    FCS_CRC_BYTE_STEP(value);
    FCS_CRC_BYTE_STEP(value);
    FCS_CRC_BYTE_STEP(value);
    FCS_CRC_BYTE_STEP(value);
    return value;
}

// Built for speed: one word at a time, one load and one xor for four bytes. The `head`
// bytes before the first word boundary go one at a time, so that every word load is
// aligned: firmware may set its core to trap unaligned loads, and they cost more where
// allowed. One byte loop serves the bytes before the words and, on a second pass, those
// after. It is fold_bytes's loop written in place: a call, with its test for no bytes,
// costs 16 bytes more code on Cortex-M3 and five instructions a call.
FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t fold_words(uint32_t value, const uint8_t* bytes,
                                                            size_t count, size_t head) noexcept {
    const uint8_t* const end = bytes + count;
    const uint8_t* bytes_end = bytes + (head < count ? head : count);
    const uint8_t* const words_end = bytes_end + static_cast<size_t>(end - bytes_end) / 4 * 4;
    for (;;) {
        FCS_CRC_NO_UNROLL
        for (; bytes != bytes_end; ++bytes) {
            value ^= *bytes;
            FCS_CRC_BYTE_STEP(value);
        }
        if (bytes == end) {
            return value;
        }
        FCS_CRC_NO_UNROLL
        for (; bytes != words_end; bytes += 4) {
            value = word_step(value, word_at(bytes));
        }
        bytes_end = end;
    }
}
#endif

// The conventional step over a zero nibble multiplies the register by x^4: its low
// nibble, the coefficients of x^28 to x^31, leaves as x^32 to x^35, which the
// generator reduces to the conventional entry for that nibble. That entry is the folded
// table's entry 15 - j with its top nibble inverted, so the one table serves here too.
FCS_CRC_CONSTEXPR uint32_t times_x4(uint32_t poly) noexcept {
    return (poly >> 4) ^ top_nibble ^ entry_for(poly ^ 0xFu);
}

// The product of two polynomials is the one times each power of x that the other holds.
// Horner's rule takes the other's coefficients four at a time from its highest powers
// (bits 0-3) down: each round multiplies what it has by x^4 and adds the nibble's share,
// poly times x^3 down to x^0 for its bits 0 to 3, picked by masks rather than branches.
// Only the multiplication by x^4 stands on the chain from round to round; the shares are
// computed beside it. One copy serves every join and every squaring: inlined at each, it
// would cost code and gain nothing measurable.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the product is the same either way
FCS_CRC_NOINLINE FCS_CRC_CONSTEXPR uint32_t multiply(uint32_t poly, uint32_t other) noexcept {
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

// x^exponent for exponents below 64, the leading bits of a larger one: a single
// coefficient below x^32, and from x^32 on, the generator's lower terms times the rest.
FCS_CRC_CONSTEXPR uint32_t x_to_the_small(uint32_t exponent) noexcept {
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

// x^exponent by square-and-multiply over the exponent's bits from the top, its six
// leading bits taken at once: each further bit squares the power, and a 1 multiplies it
// by x once more. 26 squarings at most. (The leading bits are found by shifting rather
// than by a count of leading zeros, which on ARMv6-M would call a helper from the
// compiler's run-time library.)
FCS_CRC_CONSTEXPR uint32_t x_to_the(uint32_t exponent) noexcept {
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

// x^(2^32) = x modulo the generator, and x has an inverse since the generator's x^0 term
// is 1, so x^(2^32 - 1) = 1: exponents of x count modulo 2^32 - 1. Modulo 2^32 - 1,
// 2^32 is 1, so a 64-bit count reduces to the sum of its two 32-bit halves, and that sum
// to the sum of its own (below 2^32 after these two rounds); and 8 times a residue is the
// residue's 32 bits rotated left by 3. So any count, up to 2^64 - 1, needs at most 26
// squarings. One copy serves the lanes and both forms of joining.
FCS_CRC_NOINLINE FCS_CRC_CONSTEXPR uint32_t x_to_the_8_times(uint64_t count) noexcept {
    const uint64_t low_half = 0xFFFFFFFFu;
    const uint64_t folded = (count & low_half) + (count >> 32);
    const uint32_t residue = static_cast<uint32_t>((folded & low_half) + (folded >> 32));
    return x_to_the(residue << 3 | residue >> 29);
}

// Why joining is exact. The conventional register is linear in its start value and the
// bytes together: run from r over bytes B, it ends at r * x^(8|B|) + R(B), where R(B) is
// the run of B from 0. Complementing adds U, the polynomial whose 32 coefficients are all
// 1, so the folded value v = ~r = r + U ends at
// (v + U) * x^(8|B|) + R(B) + U = v * x^(8|B|) + (U * x^(8|B|) + R(B) + U),
// and the bracket is that run from v = 0: fcs_update(v, B) = v * x^(8|B|) + fcs_compute(B).
// With v = fcs_compute(A) this is the FCS of A followed by B. So a lane may start from
// the caller's resume value, and every other lane from 0, as a fresh input of its own.
FCS_CRC_CONSTEXPR uint32_t join(uint32_t first, uint32_t second, uint32_t shift) noexcept {
    return multiply(first, shift) ^ second;
}

#if FCS_CRC_USE_LANES
// Long inputs are cut into lanes of equal length, each its own chain of dependent
// look-ups, which the processor runs side by side; the lanes are joined at the end.
// Each lane takes a word at a time. The lanes are spelled out by expanding a pack of
// their indices rather than left to a loop, so that their values live in registers and
// run interleaved at every optimisation level, not only where the compiler unrolls: a
// pack expanded in a braced list runs its elements in order, one statement per lane.
constexpr size_t lane_count = 8;
constexpr size_t lane_threshold = 128;

template <size_t... lane>
struct lane_indices {};
template <size_t remaining, size_t... lane>
struct make_lane_indices : make_lane_indices<remaining - 1, remaining - 1, lane...> {};
template <size_t... lane>
struct make_lane_indices<0, lane...> {
    typedef lane_indices<lane...> type;
};

template <size_t... lane>
FCS_CRC_NOINLINE FCS_CRC_CONSTEXPR uint32_t fold_lanes(uint32_t value, const uint8_t* bytes,
                                                       size_t count,
                                                       lane_indices<lane...> /*lanes*/) noexcept {
    const size_t lane_length = count / (4 * lane_count) * 4;
    uint32_t values[lane_count] = {value};
    for (size_t offset = 0; offset < lane_length; offset += 4) {
        const int words[] = {(values[lane] ^= word_at(bytes + lane * lane_length + offset), 0)...};
        static_cast<void>(words);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const int steps[] = {(FCS_CRC_BYTE_STEP(values[lane]), 0)...};
            static_cast<void>(steps);
        }
    }
    const uint32_t shift = x_to_the_8_times(lane_length);
    uint32_t joined = values[0];
    const int joins[] = {(joined = lane == 0 ? joined : join(joined, values[lane], shift), 0)...};
    static_cast<void>(joins);
    const size_t lanes_end = lane_count * lane_length;
    return fold_words(joined, bytes + lanes_end, count - lanes_end, 0);
}
#endif

// `head` is the count of bytes before the first word boundary, which only the caller at
// run time knows from the address; a constant evaluation may try every value.
FCS_CRC_CONSTEXPR uint32_t fold(uint32_t value, const uint8_t* bytes, size_t count,
                                size_t head) noexcept {
#if FCS_CRC_USE_LANES
    if (count >= lane_threshold) {
        // The bytes before the first word boundary go one at a time, so that every lane
        // starts on a boundary: each is a whole number of words long.
        value = fold_words(value, bytes, head, head);
        return fold_lanes(value, bytes + head, count - head, make_lane_indices<lane_count>::type());
    }
#endif
#if FCS_CRC_USE_WORDS
    return fold_words(value, bytes, count, head);
#else
    static_cast<void>(head);
    return fold_bytes(value, bytes, count);
#endif
}

#if FCS_CRC_PROOFS
constexpr uint8_t check_input[9] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
static_assert(fold(0, check_input, 9, 0) == 0xCBF43926u &&
                  fold(0, check_input, 9, 3) == 0xCBF43926u,
              "the CRC-32 check value of \"123456789\" is 0xCBF43926");

// Long enough for lanes, with bytes left over past the last full lane, and resumed.
struct long_input {
    uint8_t bytes[1031];
};
constexpr long_input make_long_input() noexcept {
    long_input input{};
    uint32_t state = 1;
    for (uint8_t& byte : input.bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return input;
}
constexpr long_input long_check_input = make_long_input();

constexpr bool every_loop_agrees_with_the_byte_loop() noexcept {
    const uint32_t expected = fold_bytes(0x54AC9BBDu, long_check_input.bytes, 1031);
    for (size_t head = 0; head < 4; ++head) {
        if (fold(0x54AC9BBDu, long_check_input.bytes, 1031, head) != expected) {
            return false;
        }
    }
    return true;
}
static_assert(every_loop_agrees_with_the_byte_loop(),
              "words from every alignment, and lanes joined, give what the byte loop gives");

constexpr bool x_to_the_2_to_the_32_is_x() noexcept {
    uint32_t power = x_to_the_0 >> 1;
    for (int squaring = 0; squaring < 32; ++squaring) {
        power = multiply(power, power);
    }
    return power == x_to_the_0 >> 1;
}
static_assert(x_to_the_2_to_the_32_is_x(), "exponents of x may be reduced modulo 2^32 - 1");
static_assert(multiply(x_to_the_0 >> 16, x_to_the_0 >> 16) == reflected_polynomial,
              "x^16 * x^16 is x^32, which the generator reduces to its lower terms");
static_assert(multiply(0x12345678u, x_to_the_0) == 0x12345678u, "x^0 is the unit");
static_assert(x_to_the_8_times(3) == x_to_the_0 >> 24, "x^24 needs no reduction");
static_assert(x_to_the_8_times(4) == reflected_polynomial, "x^32 is the polynomial's lower terms");
static_assert(x_to_the_8_times(5) == times_x4(times_x4(reflected_polynomial)),
              "x^40 is x^32 * x^8");
static_assert(x_to_the(100) == multiply(x_to_the(50), x_to_the(50)), "x^100 is x^50 squared");
static_assert(x_to_the_8_times(0xFFFFFFFFu) == x_to_the_0 &&
                  x_to_the_8_times(~static_cast<uint64_t>(0)) == x_to_the_0,
              "2^32 - 1 and 2^64 - 1 are multiples of x's order");
static_assert(join(fold(0, check_input, 4, 0), fold(0, check_input + 4, 5, 0),
                   x_to_the_8_times(5)) == 0xCBF43926u,
              "the FCS of two pieces joined is the FCS of both");
#endif

// The bytes before the next word boundary; the address itself only matters modulo 4.
inline size_t bytes_to_word_boundary(const void* bytes) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): an address as a number
    return static_cast<size_t>((0u - reinterpret_cast<uintptr_t>(bytes)) & 3u);
}

}  // namespace

#if FCS_CRC_USE_AVX2 && FCS_CRC_PROOFS
constexpr bool avx2_powers_are_the_powers() noexcept {
    for (unsigned index = 0; index < 14; ++index) {
        if (fcs_avx2_powers[index] != x_to_the_8_times(fcs_avx2_power_bytes[index])) {
            return false;
        }
    }
    return true;
}
static_assert(avx2_powers_are_the_powers(), "a power the AVX2 form joins with is mistyped");
#endif

// With the preset and complement folded into the table, the running value after any
// prefix is that prefix's FCS, so a finished FCS is also a valid place to resume.
// Kept out of line, so that fcs_compute calls it rather than carry a copy of the loop.
#if FCS_CRC_USE_AVX2
uint32_t fcs_update_portable(uint32_t value, const void* bytes, size_t count) noexcept {
    return fold(value, static_cast<const uint8_t*>(bytes), count, bytes_to_word_boundary(bytes));
}
#endif

FCS_CRC_NOINLINE uint32_t fcs_update(uint32_t value, const void* bytes, size_t count) noexcept {
#if FCS_CRC_USE_AVX2
    // The processor is asked on every call: the answer is the compiler run time's, read once
    // at start-up, and asking costs a load and a test, nothing measurable beside a call.
    if (count >= fcs_avx2_from && __builtin_cpu_supports("avx2")) {
        return fcs_update_avx2(value, bytes, count);
    }
#endif
    return fold(value, static_cast<const uint8_t*>(bytes), count, bytes_to_word_boundary(bytes));
}

uint32_t fcs_compute(const void* bytes, size_t count) noexcept {
    return fcs_update(0, bytes, count);
}

uint32_t fcs_combine_operator(uint64_t second_length) noexcept {
    return x_to_the_8_times(second_length);
}

uint32_t fcs_combine_apply(uint32_t first, uint32_t second, uint32_t length_operator) noexcept {
    return join(first, second, length_operator);
}

uint32_t fcs_combine(uint32_t first, uint32_t second, uint64_t second_length) noexcept {
    return join(first, second, x_to_the_8_times(second_length));
}

// NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay, cppcoreguidelines-macro-usage)
// NOLINTEND(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)
