// fcs_crc_avx2: fcs_update on x86-64 processors with AVX2, 32 lanes at once with the same table.
// SPDX-License-Identifier: MIT
//
// The lanes. Each byte of a 256-bit register runs its own lane, a contiguous block of the
// input, and one vpshufb looks up 16 bytes at once from a 16-byte plane. So the 32-bit
// running values are held sliced by nibbles: register k (k = 0 to 3) holds nibble k of each
// lane's value in bits 0-3 of the lane's byte and nibble k + 4 in bits 4-7, and plane k
// holds the same two nibbles of every table entry. A step v' = (v >> 4) ^ S[index] then
// renames registers 1 to 3 as 0 to 2, makes register 3 from nibble 4 (register 0 shifted
// right by 4), and xors in the four planes looked up at the index: 4 shuffles, 2 ands, 1 shift
// and 4 xors move 32 lanes by a nibble. The input is transposed 16 by 8, 8 bytes of every
// lane at a time, so that each register of input holds the next byte of every lane.
//
// The chain. From step to step a lane waits on an and (the index), a look-up and an xor: the
// input's nibble is added to register 1 a step before it becomes register 0. Where simple
// vector operations take two cycles (AMD's family 26), one chain of 32 lanes waits on
// itself, so blocks run in two chains side by side. A head runs in one: on family 25, where
// they take one, a head of more than 1 KiB in two chains of shorter lanes took 29 to
// 49 % longer than in one chain of longer lanes, whose steps keep the processor as busy.
//
// Why the linear register. The lanes run the conventional register r = ~v, whose step over a
// zero byte from r = 0 stays 0: bytes of zeros before a block change nothing. So a head
// shorter than its lanes runs as if behind zeros, and every lane has the same length, the
// shortest multiple of 8 bytes for which 32 lanes hold the head, up to the blocks' 64: the
// work of at most 255 bytes more than the head. The register the head starts from is xored
// into its first four bytes, as a preset is; a register carried from earlier blocks starts
// lane 0 instead. The last register, complemented, is the FCS.
//
// The joins. From r, a lane over bytes B ends at r * x^(8|B|) + R(B), so 32 lanes of length
// L join as the sum of lane i's register times x^(8L(31 - i)). Two levels of a tree run in
// the sliced registers: at level l every lane is multiplied by x^(8L * 2^l) and added into
// its neighbour 2^l lanes on. Every lane is multiplied by the same power, so Horner's rule
// runs over the lanes' nibbles from the highest powers (nibble 0) down, each round a step
// over a zero nibble, with the table's planes, plus the power times the nibble, looked up
// from planes of the power's 16 multiples, sums of the power times x^0 to x^3. That leaves
// at most 8 sums, 4L bytes apart, each a single value: Horner's rule joins them one by one,
// by x^(32L), with a product of single values in eight 32-bit elements, whose multiples of the
// power are worked out from the table, as the planes are, before the lanes run. The blocks'
// second chain's lane i ends a block after the first's: the first is multiplied by
// x^(8 * 2048) and added in, lane by lane, before the join. So the only data beside the table
// are the constant powers, 108 bytes.
//
// Blocks: two chains of 32 lanes of 64 bytes take 4 KiB, chain c the c-th 2 KiB, and each
// lane lies in adjacent lines, clear of the others' cache sets. The loop's only stores
// write the running values back at each step through the caller's pointer, which the
// compilers cannot prove apart from the planes'; it never reads them back. Telling them
// apart (restrict) gave fewer instructions but slower code, the values spilled where the
// chain waits on them. Across blocks the lanes carry on: lane i's register is multiplied by
// x^(8 * 63 * 64), the bytes between the end of its part of one pair of blocks and the start
// of its part of the next. An odd block goes first, in one chain, carried into the first
// of the pair by x^(8 * 31 * 64).
#if !defined(__cplusplus) || __cplusplus < 201103L
#error \
    "fcs_crc_avx2.cpp is C++11 or later: compile it with -std=c++11 (or gnu++11) or a later level"
#endif

#include "fcs_crc_avx2.h"

#include "fcs_crc_config.h"

#if FCS_CRC_AVX2

#include <immintrin.h>

#include "fcs_crc.h"
#include "fcs_crc_arith.h"

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay, cppcoreguidelines-macro-usage)
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-constant-array-index, hicpp-signed-bitwise)
// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the intrinsics take vector pointers

// Exceptions: the intrinsics are functions that the compilers must assume may throw, so a
// noexcept function that calls one needs the C++ run time's personality routine (and, under
// clang at -O0, std::terminate) wherever the build compiles with exceptions. So no function
// here is noexcept but the entry point, which calls one function, `update`, that the
// compilers are told cannot throw (FCS_CRC_CANNOT_THROW): g++ by nothrow, clang by pure,
// which it takes to imply it (clang's nothrow would wrap `update` itself in a terminate
// handler).
#define FCS_AVX2_INLINE __attribute__((__target__("avx2"), __always_inline__)) inline
// The join and each block's loop are compiled once, not into every caller: inlined at each,
// they would cost tens of kilobytes of code. Each starts on a 64-byte line, so that where
// its loop falls within the lines does not move with the code before it: an unrelated
// edit once moved the loop of two chains of 32 bytes and took 2047 bytes from 394 ns to 466.
#define FCS_AVX2_ONCE __attribute__((__target__("avx2"), __noinline__, __aligned__(64)))
// Every loop over registers is unrolled (FCS_CRC_UNROLL_FULLY), so that the registers stay
// registers: a loop left rolled keeps them in memory, and its stores could alias the loads of
// the input.

namespace {

typedef __m256i vector;

constexpr size_t lane_count = fcs_avx2_lane_count;
constexpr size_t block_lane_length = fcs_avx2_block_lane_length;
constexpr size_t block_length = fcs_avx2_block_length;
// The levels of the tree that joins all the lanes of a register.
constexpr int all_lane_levels = 5;
static_assert(size_t{1} << all_lane_levels == lane_count, "a register's lanes join in 5 levels");

// Where fcs_avx2_powers keeps what lanes of L bytes need: x^(8L), x^(16L) and x^(32L), in a
// row, to join 32 of them; and for the blocks, x^(8 * 32 * 64) to merge the first chain into
// the second, and the carries, one block alone into a pair (x^(8 * 31 * 64)) and a pair into
// the next (x^(8 * 63 * 64)).
constexpr size_t join_powers_at(size_t lane_length) {
    return 3 * (lane_length / fcs_avx2_head_lane_step - 1);
}
constexpr size_t merge_power_at = join_powers_at(block_lane_length) + 3;
constexpr size_t block_carry_at = merge_power_at + 1;
constexpr size_t pair_carry_at = merge_power_at + 2;
constexpr bool joins_lanes_of(size_t lane_length) {
    return fcs_avx2_power_bytes[join_powers_at(lane_length)] == lane_length &&
           fcs_avx2_power_bytes[join_powers_at(lane_length) + 1] == 2 * lane_length &&
           fcs_avx2_power_bytes[join_powers_at(lane_length) + 2] == 4 * lane_length;
}
constexpr bool joins_lanes_from(size_t lane_length) {
    return lane_length > block_lane_length ||
           (joins_lanes_of(lane_length) && joins_lanes_from(lane_length + fcs_avx2_head_lane_step));
}
static_assert(joins_lanes_from(fcs_avx2_head_lane_step) &&
                  block_lane_length % fcs_avx2_head_lane_step == 0 &&
                  pair_carry_at + 1 == sizeof fcs_avx2_powers / sizeof fcs_avx2_powers[0] &&
                  fcs_avx2_power_bytes[merge_power_at] == block_length &&
                  fcs_avx2_power_bytes[block_carry_at] == block_length - block_lane_length &&
                  fcs_avx2_power_bytes[pair_carry_at] == 2 * block_length - block_lane_length,
              "each use finds its power where fcs_avx2_powers keeps it");
// Lanes read 8 bytes at a time, and the longest head's lanes are a block's.
static_assert(fcs_avx2_head_lane_step == 8 && fcs_avx2_four_streams_up_to < block_length,
              "a head's lanes are a multiple of 8 bytes long, up to a block's");

// Byte n of the plane, in both halves, holds nibbles k and k + 4 of entry n of the 16 words.
template <int k>
FCS_AVX2_INLINE vector plane_of(vector words_0_to_7, vector words_8_to_15) {
    const vector low = _mm256_set1_epi32(0x0F);
    const vector high = _mm256_set1_epi32(0xF0);
    const vector first =
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(words_0_to_7, 4 * k), low),
                        _mm256_and_si256(_mm256_srli_epi32(words_0_to_7, 4 * k + 12), high));
    const vector second =
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(words_8_to_15, 4 * k), low),
                        _mm256_and_si256(_mm256_srli_epi32(words_8_to_15, 4 * k + 12), high));
    // Packing works within halves: 0-3 and 8-11 in the first, 4-7 and 12-15 in the second.
    const vector halves = _mm256_permute4x64_epi64(_mm256_packus_epi32(first, second), 0xD8);
    const vector bytes = _mm256_packus_epi16(halves, halves);
    return _mm256_permute4x64_epi64(bytes, 0x88);
}

FCS_AVX2_INLINE void planes_of(vector words_0_to_7, vector words_8_to_15, vector planes[4]) {
    planes[0] = plane_of<0>(words_0_to_7, words_8_to_15);
    planes[1] = plane_of<1>(words_0_to_7, words_8_to_15);
    planes[2] = plane_of<2>(words_0_to_7, words_8_to_15);
    planes[3] = plane_of<3>(words_0_to_7, words_8_to_15);
}

// The conventional entries S[0 to 7] and S[8 to 15]: S[j] is the folded table's entry 15 - j
// with its top nibble inverted, read from the table, not generated.
FCS_AVX2_INLINE void conventional_entries(vector entries[2]) {
    const vector reversed = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const vector top = _mm256_set1_epi32(static_cast<int>(0xF0000000u));
    const vector* const table = reinterpret_cast<const vector*>(fcs_nibble_table);
    entries[0] =
        _mm256_xor_si256(_mm256_permutevar8x32_epi32(_mm256_loadu_si256(table + 1), reversed), top);
    entries[1] =
        _mm256_xor_si256(_mm256_permutevar8x32_epi32(_mm256_loadu_si256(table), reversed), top);
}

FCS_AVX2_INLINE void table_planes(vector planes[4]) {
    vector entries[2];
    conventional_entries(entries);
    planes_of(entries[0], entries[1], planes);
}

// A value sliced: byte k holds its nibble k in bits 0-3 and nibble k + 4 in bits 4-7.
inline uint32_t sliced(uint32_t value) noexcept {
    uint32_t low = value & 0xFFFFu;
    uint32_t high = value >> 16;
    low = (low | low << 8) & 0x00FF00FFu;
    high = (high | high << 8) & 0x00FF00FFu;
    low = (low | low << 4) & 0x0F0F0F0Fu;
    high = (high | high << 4) & 0x0F0F0F0Fu;
    return low | high << 4;
}

// Multiple n of the power is what Horner's rule adds for a nibble n: bits 0 to 3 of the
// nibble stand for x^3 down to x^0, so the multiple is the sum of those shares of the power.
// Byte 4b + k of `slices` is slice k of the share for bit b; plane k gathers, for each n,
// the slices k of the shares whose bits n has, and a shift brings the next slices down.
// The power is hidden from the compiler by an empty asm that may change it: g++ 12 and
// clang 14, the versions this was measured on, otherwise work the planes out while compiling
// and store them, 64 bytes for every power, where the power itself takes 4.
FCS_AVX2_INLINE void power_planes(uint32_t power, vector planes[4]) {
    __asm__("" : "+r"(power));
    const uint32_t times_x1 = fcs_crc_detail::times_x(power);
    const uint32_t times_x2 = fcs_crc_detail::times_x(times_x1);
    const uint32_t times_x3 = fcs_crc_detail::times_x(times_x2);
    vector slices = _mm256_broadcastsi128_si256(
        _mm_setr_epi32(static_cast<int>(sliced(times_x3)), static_cast<int>(sliced(times_x2)),
                       static_cast<int>(sliced(times_x1)), static_cast<int>(sliced(power))));
    const char none = static_cast<char>(0x80);  // vpshufb gives 0 for an index with bit 7 set
    const vector with_bit_0 =
        _mm256_setr_epi8(none, 0, none, 0, none, 0, none, 0, none, 0, none, 0, none, 0, none, 0,
                         none, 0, none, 0, none, 0, none, 0, none, 0, none, 0, none, 0, none, 0);
    const vector with_bit_1 =
        _mm256_setr_epi8(none, none, 4, 4, none, none, 4, 4, none, none, 4, 4, none, none, 4, 4,
                         none, none, 4, 4, none, none, 4, 4, none, none, 4, 4, none, none, 4, 4);
    const vector with_bit_2 =
        _mm256_setr_epi8(none, none, none, none, 8, 8, 8, 8, none, none, none, none, 8, 8, 8, 8,
                         none, none, none, none, 8, 8, 8, 8, none, none, none, none, 8, 8, 8, 8);
    const vector with_bit_3 = _mm256_setr_epi8(
        none, none, none, none, none, none, none, none, 12, 12, 12, 12, 12, 12, 12, 12, none, none,
        none, none, none, none, none, none, 12, 12, 12, 12, 12, 12, 12, 12);
    FCS_CRC_UNROLL_FULLY
    for (int k = 0; k < 4; ++k) {
        planes[k] = _mm256_xor_si256(_mm256_xor_si256(_mm256_shuffle_epi8(slices, with_bit_0),
                                                      _mm256_shuffle_epi8(slices, with_bit_1)),
                                     _mm256_xor_si256(_mm256_shuffle_epi8(slices, with_bit_2),
                                                      _mm256_shuffle_epi8(slices, with_bit_3)));
        slices = _mm256_srli_epi32(slices, 8);
    }
}

FCS_AVX2_INLINE vector low_nibbles(vector bytes) {
    return _mm256_and_si256(bytes, _mm256_set1_epi8(0x0F));
}

FCS_AVX2_INLINE vector high_nibbles(vector bytes) {
    return low_nibbles(_mm256_srli_epi16(bytes, 4));
}

FCS_AVX2_INLINE vector look_up(vector plane, vector index) {
    return _mm256_shuffle_epi8(plane, index);
}

// One step of every lane of every chain over nibble 0 of its register, which holds the
// input's nibble already: the and, the look-up and the xor into register 1 are the chain from
// step to step. Each plane is looked up for every chain before any register is written, so
// that it is read once a step.
template <size_t chains>
FCS_AVX2_INLINE void nibble_steps(vector (*value)[4], const vector table[4]) {
    vector index[chains];
    vector nibble_4[chains];
    FCS_CRC_UNROLL_FULLY
    for (size_t chain = 0; chain < chains; ++chain) {
        index[chain] = low_nibbles(value[chain][0]);
        nibble_4[chain] = high_nibbles(value[chain][0]);
    }
    FCS_CRC_UNROLL_FULLY
    for (int k = 0; k < 4; ++k) {
        const vector plane = table[k];
        vector looked_up[chains];
        FCS_CRC_UNROLL_FULLY
        for (size_t chain = 0; chain < chains; ++chain) {
            looked_up[chain] = look_up(plane, index[chain]);
        }
        FCS_CRC_UNROLL_FULLY
        for (size_t chain = 0; chain < chains; ++chain) {
            value[chain][k] =
                _mm256_xor_si256(k < 3 ? value[chain][k + 1] : nibble_4[chain], looked_up[chain]);
        }
    }
}

// Each lane takes byte b of its 8 in column[b]. A byte's nibbles are added to nibbles 0 and
// 1 of the register, in registers 0 and 1, before its two steps; but each nibble that
// register 0 will need is added to register 1 a step ahead, off the chain, where it is
// ready before the look-up that joins it. Only the first byte's low nibble waits on it.
// Each of the `chains` sets of 32 lanes takes its own columns, step by step beside the
// others, so that their chains overlap.
template <size_t chains>
FCS_AVX2_INLINE void eight_byte_steps(vector (*value)[4], const vector (*column)[8],
                                      const vector table[4]) {
    FCS_CRC_UNROLL_FULLY
    for (size_t chain = 0; chain < chains; ++chain) {
        value[chain][0] = _mm256_xor_si256(value[chain][0], low_nibbles(column[chain][0]));
    }
    FCS_CRC_UNROLL_FULLY
    for (int byte = 0; byte < 8; ++byte) {
        FCS_CRC_UNROLL_FULLY
        for (size_t chain = 0; chain < chains; ++chain) {
            value[chain][1] = _mm256_xor_si256(value[chain][1], high_nibbles(column[chain][byte]));
        }
        nibble_steps<chains>(value, table);
        if (byte < 7) {
            FCS_CRC_UNROLL_FULLY
            for (size_t chain = 0; chain < chains; ++chain) {
                value[chain][1] =
                    _mm256_xor_si256(value[chain][1], low_nibbles(column[chain][byte + 1]));
            }
        }
        nibble_steps<chains>(value, table);
    }
}

// Every lane's value times the power whose multiples are in `power`, by Horner's rule over
// the value's nibbles from the highest powers (nibble 0) down: each round multiplies by x^4,
// a step over a zero nibble with the table's planes, and adds the power times the next
// nibble. Those shares depend on the value alone, so all eight are looked up first and kept
// in memory, where the rounds read them as operands: the rounds then hold only the product
// and the table's planes in registers, and the chain from round to round is an and, a
// look-up and an xor.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the table's planes, then the power's
FCS_AVX2_INLINE void multiply_sliced(const vector value[4], vector product[4],
                                     const vector table[4], const vector power[4]) {
    // NOLINTEND(bugprone-easily-swappable-parameters)
    alignas(32) vector shares[8][4];
    FCS_CRC_UNROLL_FULLY
    for (int nibble = 0; nibble < 8; ++nibble) {
        const vector index =
            nibble < 4 ? low_nibbles(value[nibble]) : high_nibbles(value[nibble - 4]);
        FCS_CRC_UNROLL_FULLY
        for (int k = 0; k < 4; ++k) {
            shares[nibble][k] = look_up(power[k], index);
        }
    }
    // Kept in memory by an empty asm that may read them and clobbers memory: g++ 12 and clang 14,
    // the versions this was measured on, otherwise carry the shares in registers into the
    // rounds, which then spill the product's registers on the chain.
    __asm__("" : : "r"(shares) : "memory");
    FCS_CRC_UNROLL_FULLY
    for (int k = 0; k < 4; ++k) {
        product[k] = shares[0][k];
    }
    FCS_CRC_UNROLL_FULLY
    for (int nibble = 1; nibble < 8; ++nibble) {
        const vector index = low_nibbles(product[0]);
        const vector nibble_4 = high_nibbles(product[0]);
        product[0] = _mm256_xor_si256(_mm256_xor_si256(product[1], shares[nibble][0]),
                                      look_up(table[0], index));
        product[1] = _mm256_xor_si256(_mm256_xor_si256(product[2], shares[nibble][1]),
                                      look_up(table[1], index));
        product[2] = _mm256_xor_si256(_mm256_xor_si256(product[3], shares[nibble][2]),
                                      look_up(table[2], index));
        product[3] = _mm256_xor_si256(_mm256_xor_si256(nibble_4, shares[nibble][3]),
                                      look_up(table[3], index));
    }
}

// Times x and times x^4 in each 32-bit element, in the module's reflected order: the x^31 term
// that drops out comes back as the generator's lower terms, and the four terms x^28 to x^31
// as the conventional entry for them, which vpermd looks up eight elements at a time.
FCS_AVX2_INLINE vector times_x_each(vector poly) {
    const vector dropped = _mm256_srai_epi32(_mm256_slli_epi32(poly, 31), 31);
    return _mm256_xor_si256(
        _mm256_srli_epi32(poly, 1),
        _mm256_and_si256(
            dropped, _mm256_set1_epi32(static_cast<int>(fcs_crc_detail::reflected_polynomial))));
}

FCS_AVX2_INLINE vector times_x4_each(vector poly, const vector entries[2]) {
    const vector index = _mm256_and_si256(poly, _mm256_set1_epi32(0xF));
    const __m256 low = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(entries[0], index));
    const __m256 high = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(entries[1], index));
    const __m256 from_high = _mm256_castsi256_ps(_mm256_slli_epi32(index, 28));
    return _mm256_xor_si256(_mm256_srli_epi32(poly, 4),
                            _mm256_castps_si256(_mm256_blendv_ps(low, high, from_high)));
}

// One power's multiples for products of one value at a time, in eight 32-bit elements: element l of
// part g holds the power times x^(31 - 8g - l), what bit 8g + l of the other factor, its
// coefficient of x^(31 - 8g - l), adds to the product. Part 3 is the power times x^7 down to
// x^0, made by steps over 4, 2 and 1 zero bits in the elements whose exponent has those bits;
// each part before it is the next times x^8, two steps over a zero nibble. The power is
// hidden from the compiler by an empty asm that may change it: g++ 12 and clang 14, the
// versions this was measured on, otherwise work the parts out while compiling and store them,
// 128 bytes a power.
FCS_AVX2_INLINE void power_parts(uint32_t power, const vector entries[2], vector parts[4]) {
    __asm__("" : "+r"(power));
    vector part = _mm256_set1_epi32(static_cast<int>(power));
    part = _mm256_blend_epi32(part, times_x4_each(part, entries), 0x0F);
    part = _mm256_blend_epi32(part, times_x_each(times_x_each(part)), 0x33);
    part = _mm256_blend_epi32(part, times_x_each(part), 0x55);
    parts[3] = part;
    FCS_CRC_UNROLL_FULLY
    for (int part_index = 2; part_index >= 0; --part_index) {
        parts[part_index] = times_x4_each(times_x4_each(parts[part_index + 1], entries), entries);
    }
}

// The product of a value, in every element of `value`, and the power of `parts`, in every
// element of the result: each bit of the value, moved to the sign, masks its multiple, and the
// sums of the halves, pairs and neighbours leave the whole sum in every element. The chain from
// value to product is a shift, a shift, an and and five xors, where Horner's rule with the
// table waits on eight look-ups in turn: 48 to 64 bytes take 100 ns rather than 150.
FCS_AVX2_INLINE vector times_power(vector value, const vector parts[4]) {
    vector sum = _mm256_setzero_si256();
    FCS_CRC_UNROLL_FULLY
    for (int part = 0; part < 4; ++part) {
        const int top = 31 - 8 * part;
        const vector to_sign =
            _mm256_setr_epi32(top, top - 1, top - 2, top - 3, top - 4, top - 5, top - 6, top - 7);
        const vector bit = _mm256_srai_epi32(_mm256_sllv_epi32(value, to_sign), 31);
        sum = _mm256_xor_si256(sum, _mm256_and_si256(bit, parts[part]));
    }
    sum = _mm256_xor_si256(sum, _mm256_permute2x128_si256(sum, sum, 1));
    sum = _mm256_xor_si256(sum, _mm256_shuffle_epi32(sum, 0x4E));
    return _mm256_xor_si256(sum, _mm256_shuffle_epi32(sum, 0xB1));
}

// Lane 0's register, sliced, in byte 0 of every register; the other lanes start at 0.
FCS_AVX2_INLINE void start_lane_0(uint32_t reg, vector value[4]) {
    const uint32_t slices = sliced(reg);
    FCS_CRC_UNROLL_FULLY
    for (int k = 0; k < 4; ++k) {
        value[k] =
            _mm256_setr_epi32(static_cast<int>((slices >> (8 * k)) & 0xFFu), 0, 0, 0, 0, 0, 0, 0);
    }
}

// Lane i of chain c starts 32c + i lanes on from the blocks, or where the head's list says.
inline const uint8_t* lane_start(const uint8_t* blocks, size_t chain, size_t lane) noexcept {
    return blocks + (lane_count * chain + lane) * block_lane_length;
}

inline const uint8_t* lane_start(const uint8_t* const* starts, size_t chain, size_t lane) noexcept {
    return starts[lane_count * chain + lane];
}

// 8 bytes of each of the 32 lanes, lanes 0-15 in the low halves and
// 16-31 in the high ones: three rounds of unpacking transpose them 16 by 8 within the
// halves, and the last round gives each column of 32 lane bytes. Eight bytes at a time
// rather than 16 keep the transpose in registers beside the value's four and the table's
// four.
template <typename lanes_type>
FCS_AVX2_INLINE void columns_of(lanes_type lanes, size_t chain, size_t offset, vector column[8]) {
    vector pairs[8];
    FCS_CRC_UNROLL_FULLY
    for (size_t i = 0; i < 8; ++i) {
        vector rows[2];
        FCS_CRC_UNROLL_FULLY
        for (size_t j = 0; j < 2; ++j) {
            const uint8_t* const low = lane_start(lanes, chain, 2 * i + j) + offset;
            const uint8_t* const high = lane_start(lanes, chain, 2 * i + j + 16) + offset;
            rows[j] = _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(low))),
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(high)), 1);
        }
        pairs[i] = _mm256_unpacklo_epi8(rows[0], rows[1]);
    }
    vector quads[4][2];
    FCS_CRC_UNROLL_FULLY
    for (size_t i = 0; i < 4; ++i) {
        quads[i][0] = _mm256_unpacklo_epi16(pairs[2 * i], pairs[2 * i + 1]);
        quads[i][1] = _mm256_unpackhi_epi16(pairs[2 * i], pairs[2 * i + 1]);
    }
    FCS_CRC_UNROLL_FULLY
    for (size_t half = 0; half < 2; ++half) {
        vector octets[2][2];
        FCS_CRC_UNROLL_FULLY
        for (size_t i = 0; i < 2; ++i) {
            octets[i][0] = _mm256_unpacklo_epi32(quads[2 * i][half], quads[2 * i + 1][half]);
            octets[i][1] = _mm256_unpackhi_epi32(quads[2 * i][half], quads[2 * i + 1][half]);
        }
        FCS_CRC_UNROLL_FULLY
        for (size_t quarter = 0; quarter < 2; ++quarter) {
            column[4 * half + 2 * quarter] =
                _mm256_unpacklo_epi64(octets[0][quarter], octets[1][quarter]);
            column[4 * half + 2 * quarter + 1] =
                _mm256_unpackhi_epi64(octets[0][quarter], octets[1][quarter]);
        }
    }
}

// The blocks, in `chains` chains of 32 lanes of 64 bytes.
template <size_t chains>
FCS_AVX2_ONCE void run_lanes(vector (*value)[4], const uint8_t* blocks, const vector table[4]) {
    for (size_t offset = 0; offset < block_lane_length; offset += 8) {
        vector column[chains][8];
        FCS_CRC_UNROLL_FULLY
        for (size_t chain = 0; chain < chains; ++chain) {
            columns_of(blocks, chain, offset, column[chain]);
        }
        eight_byte_steps<chains>(value, column, table);
    }
}

// A head, in one chain of 32 lanes of `lane_length` bytes, each where `starts` says.
FCS_AVX2_ONCE void run_listed_lanes(vector (*value)[4], const uint8_t* const* starts,
                                    size_t lane_length, const vector table[4]) {
    for (size_t offset = 0; offset < lane_length; offset += 8) {
        vector column[1][8];
        columns_of(starts, 0, offset, column[0]);
        eight_byte_steps<1>(value, column, table);
    }
}

// Level l adds lane i times x^(8L * 2^l) into lane i + 2^l, for the lanes i whose partner
// is in the next pair, quad and so on: within 16-, 32-, 64- and 128-bit parts of the
// registers.
template <int level>
FCS_AVX2_INLINE vector moved_to_partner(vector product) {
    return level == 0   ? _mm256_slli_epi16(product, 8)
           : level == 1 ? _mm256_slli_epi32(product, 16)
           : level == 2 ? _mm256_slli_epi64(product, 32)
                        : _mm256_bslli_epi128(product, 8);
}

template <int level>
FCS_AVX2_INLINE void join_level(vector value[4], const vector power[4], const vector table[4]) {
    vector product[4];
    multiply_sliced(value, product, table, power);
    FCS_CRC_UNROLL_FULLY
    for (int k = 0; k < 4; ++k) {
        value[k] = _mm256_xor_si256(value[k], moved_to_partner<level>(product[k]));
    }
}

// Every lane of `chains` chains times the power x^(8n) given as a number, in place: the
// carries from block to block and the merges of two chains, compiled once, with the power's
// planes worked out once for all the chains.
FCS_AVX2_ONCE void times_power_of(vector (*value)[4], size_t chains, const vector table[4],
                                  uint32_t power) {
    vector planes[4];
    power_planes(power, planes);
    // Declared outside the loop: unoptimised, g++ would otherwise mark the end of its scope
    // in a cleanup that needs the C++ run time's personality routine.
    vector product[4];
    for (size_t chain = 0; chain < chains; ++chain) {
        multiply_sliced(value[chain], product, table, planes);
        FCS_CRC_UNROLL_FULLY
        for (int k = 0; k < 4; ++k) {
            value[chain][k] = product[k];
        }
    }
}

// Lane i of the first chain ends a block before lane i of the second: moved on by
// x^(8 * 32 * 64), it is added in, and the second chain holds both.
FCS_AVX2_INLINE void merge_chains(vector (*value)[4], const vector table[4]) {
    times_power_of(value, 1, table, fcs_avx2_powers[merge_power_at]);
    FCS_CRC_UNROLL_FULLY
    for (int k = 0; k < 4; ++k) {
        value[1][k] = _mm256_xor_si256(value[1][k], value[0][k]);
    }
}

// The registers of lanes 3, 7, ..., 31, one in each 32-bit lane of the result in that order:
// their bytes gathered from the sliced registers, then each byte's two nibbles sent home,
// the low ones to bits 0-15 and the high ones to bits 16-31.
FCS_AVX2_INLINE vector every_fourth_register(const vector value[4]) {
    const char none = static_cast<char>(0x80);
    const vector pick = _mm256_setr_epi8(
        3, 7, 11, 15, none, none, none, none, none, none, none, none, none, none, none, none, 3, 7,
        11, 15, none, none, none, none, none, none, none, none, none, none, none, none);
    const vector bytes = _mm256_unpacklo_epi16(
        _mm256_unpacklo_epi8(look_up(value[0], pick), look_up(value[1], pick)),
        _mm256_unpacklo_epi8(look_up(value[2], pick), look_up(value[3], pick)));
    const vector nibbles = _mm256_set1_epi8(0x0F);
    vector low = _mm256_and_si256(bytes, nibbles);
    vector high = _mm256_and_si256(_mm256_srli_epi32(bytes, 4), nibbles);
    low = _mm256_and_si256(_mm256_or_si256(low, _mm256_srli_epi32(low, 4)),
                           _mm256_set1_epi32(0x00FF00FF));
    high = _mm256_and_si256(_mm256_or_si256(high, _mm256_srli_epi32(high, 4)),
                            _mm256_set1_epi32(0x00FF00FF));
    low = _mm256_and_si256(_mm256_or_si256(low, _mm256_srli_epi32(low, 8)),
                           _mm256_set1_epi32(0xFFFF));
    high = _mm256_slli_epi32(_mm256_or_si256(high, _mm256_srli_epi32(high, 8)), 16);
    return _mm256_or_si256(low, high);
}

// What a join of 2^levels lanes needs of `powers`, x^(8L), x^(16L) and x^(32L): the planes of
// the first two and the parts of the third. They depend on nothing else, so the head makes
// them before its lanes run, and they are ready when the lanes are.
FCS_AVX2_INLINE void join_powers(const uint32_t* powers, int levels, vector planes[2][4],
                                 vector parts[4]) {
    power_planes(powers[0], planes[0]);
    if (levels > 1) {
        power_planes(powers[1], planes[1]);
    }
    if (levels > 2) {
        vector entries[2];
        conventional_entries(entries);
        power_parts(powers[2], entries, parts);
    }
}

// Only the last 2^levels lanes are not 0. Two levels in the sliced registers join each four
// lanes into the fourth, for all 32 at once; the at most eight sums left, 4L bytes apart, are
// joined one at a time by Horner's rule with the product of one value, which then has one
// power to multiply by where three more levels would have had three.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the power's parts, then the table's planes
FCS_AVX2_ONCE uint32_t join_lanes(vector value[4], const vector planes[2][4], const vector parts[4],
                                  const vector table[4], int levels) {
    // NOLINTEND(bugprone-easily-swappable-parameters)
    join_level<0>(value, planes[0], table);
    if (levels > 1) {
        join_level<1>(value, planes[1], table);
    }
    const vector sums = every_fourth_register(value);
    if (levels <= 2) {
        return static_cast<uint32_t>(_mm256_extract_epi32(sums, 7));  // lane 31's
    }
    int sum = 8 - (1 << (levels - 2));
    vector joined = _mm256_permutevar8x32_epi32(sums, _mm256_set1_epi32(sum));
    while (++sum < 8) {
        joined = _mm256_xor_si256(times_power(joined, parts),
                                  _mm256_permutevar8x32_epi32(sums, _mm256_set1_epi32(sum)));
    }
    return static_cast<uint32_t>(_mm256_cvtsi256_si32(joined));
}

// The blocks' lanes, all 32 of 64 bytes, joined once at the end.
FCS_AVX2_INLINE uint32_t join_block_lanes(vector value[4], const vector table[4]) {
    vector planes[2][4];
    vector parts[4];
    join_powers(fcs_avx2_powers + join_powers_at(block_lane_length), all_lane_levels, planes,
                parts);
    return join_lanes(value, planes, parts, table, all_lane_levels);
}

// Fewer bytes than a block: behind zeros, in 32 lanes of the shortest multiple of 8 bytes that
// holds them. The lanes wholly behind zeros read a lane of zeros; the lane with the first
// byte, and the one after it, are copied behind their zeros, with the register xored into the
// first four bytes; the others read the input where it is.
FCS_AVX2_INLINE uint32_t run_behind_zeros(uint32_t reg, const uint8_t* bytes, size_t count,
                                          const vector table[4]) {
    const size_t lane_length = (count + fcs_avx2_head_lane_step * lane_count - 1) /
                               (fcs_avx2_head_lane_step * lane_count) * fcs_avx2_head_lane_step;
    // One division, in 32 bits, where the lanes' length is known only now: a head is shorter
    // than a block, and a 64-bit division waited on here cost 9 ns at 80 bytes.
    const size_t zeros = lane_count * lane_length - count;
    const size_t first_lane = static_cast<uint32_t>(zeros) / static_cast<uint32_t>(lane_length);
    const size_t copied_zeros = zeros - first_lane * lane_length;
    // The lanes wholly behind zeros stay 0, and need no joining.
    const size_t lanes_used = lane_count - first_lane;
    int levels = 1;
    while ((size_t{1} << levels) < lanes_used) {
        ++levels;
    }
    vector planes[2][4];
    vector parts[4];
    join_powers(fcs_avx2_powers + join_powers_at(lane_length), levels, planes, parts);
    const size_t copied_lanes = first_lane + 1 < lane_count ? 2 : 1;
    alignas(32) uint8_t copies[3 * block_lane_length];
    __builtin_memset(copies, 0, lane_length + copied_zeros);
    __builtin_memcpy(copies + lane_length + copied_zeros, bytes,
                     copied_lanes * lane_length - copied_zeros);
    FCS_CRC_UNROLL_FULLY
    for (size_t k = 0; k < 4; ++k) {
        uint8_t& byte = copies[lane_length + copied_zeros + k];
        byte = static_cast<uint8_t>(byte ^ (reg >> (8 * k)));
    }
    const uint8_t* starts[lane_count];
    for (size_t lane = 0; lane < lane_count; ++lane) {
        starts[lane] = lane < first_lane ? copies
                       : lane < first_lane + copied_lanes
                           ? copies + (lane - first_lane + 1) * lane_length
                           : bytes + (lane * lane_length - zeros);
    }
    vector value[1][4];
    start_lane_0(0, value[0]);
    run_listed_lanes(value, starts, lane_length, table);
    return join_lanes(value[0], planes, parts, table, levels);
}

// Too short for 32 lanes to pay, but long enough for four streams: four chains of scalar
// look-ups with the folded table, three streams of 16 bytes and, before them, a first piece of
// up to 16 bytes, which runs beside them and is joined as any first piece is, whatever its
// length. Three products of single values by x^(8 * 16), in turn, join them.
constexpr size_t four_streams_up_to = fcs_avx2_four_streams_up_to;
constexpr size_t four_stream_length = four_streams_up_to / 4;
static_assert(four_stream_length * 4 == four_streams_up_to &&
                  fcs_avx2_power_bytes[join_powers_at(four_stream_length)] == four_stream_length &&
                  four_streams_up_to - 3 * four_stream_length <= four_stream_length &&
                  fcs_avx2_from >= 3 * four_stream_length,
              "four streams of equal length and a first piece of at most one, joined by its power");

inline void step_over(uint32_t& value, uint8_t byte) noexcept {
    value ^= byte;
    FCS_CRC_STEP_OVER_BYTE(value);
}

FCS_AVX2_ONCE uint32_t run_four_streams(uint32_t value, const uint8_t* bytes, size_t count) {
    // The power's parts depend on nothing else, so they are made while the streams run.
    vector entries[2];
    conventional_entries(entries);
    vector parts[4];
    power_parts(fcs_avx2_powers[join_powers_at(four_stream_length)], entries, parts);
    const size_t first_length = count - 3 * four_stream_length;
    const size_t alone = four_stream_length - first_length;
    const uint8_t* const streams = bytes + first_length;
    uint32_t first = value;
    uint32_t second = 0;
    uint32_t third = 0;
    uint32_t fourth = 0;
    // The three streams start alone, and the first piece joins them for its last bytes.
    size_t byte = 0;
    for (; byte < alone; ++byte) {
        step_over(second, streams[byte]);
        step_over(third, streams[four_stream_length + byte]);
        step_over(fourth, streams[2 * four_stream_length + byte]);
    }
    for (; byte < four_stream_length; ++byte) {
        step_over(first, bytes[byte - alone]);
        step_over(second, streams[byte]);
        step_over(third, streams[four_stream_length + byte]);
        step_over(fourth, streams[2 * four_stream_length + byte]);
    }
    // Horner's rule by x^(8 * 16), the streams' length.
    vector joined = _mm256_set1_epi32(static_cast<int>(first));
    joined =
        _mm256_xor_si256(times_power(joined, parts), _mm256_set1_epi32(static_cast<int>(second)));
    joined =
        _mm256_xor_si256(times_power(joined, parts), _mm256_set1_epi32(static_cast<int>(third)));
    joined =
        _mm256_xor_si256(times_power(joined, parts), _mm256_set1_epi32(static_cast<int>(fourth)));
    return static_cast<uint32_t>(_mm256_cvtsi256_si32(joined));
}

// The head, fewer bytes than a block and at least fcs_avx2_from.
FCS_AVX2_INLINE uint32_t run_head(uint32_t value, const uint8_t* bytes, size_t count,
                                  const vector table[4]) {
    if (count <= four_streams_up_to) {
        return run_four_streams(value, bytes, count);
    }
    return ~run_behind_zeros(~value, bytes, count, table);
}

// Whole blocks go last, so that the bytes before them, fewer than a block, are the ones behind
// zeros.
FCS_AVX2_ONCE __attribute__((FCS_CRC_CANNOT_THROW)) uint32_t update(uint32_t value,
                                                                    const void* bytes,
                                                                    size_t count) {
    const uint8_t* next = static_cast<const uint8_t*>(bytes);
    if (count <= four_streams_up_to) {
        return run_four_streams(value, next, count);
    }
    const uint8_t* const end = next + count;
    vector table[4];
    table_planes(table);
    const size_t head = count % block_length;
    if (head != 0) {
        value = run_head(value, next, head, table);
        next += head;
        if (next == end) {
            return value;
        }
    }
    // Two chains of 32 lanes, over blocks in turn, so that each waits on its own steps half as
    // often. An odd block first goes alone, and the first chain carries on from it.
    vector lanes[2][4];
    start_lane_0(~value, lanes[0]);
    if ((count - head) / block_length % 2 != 0) {
        run_lanes<1>(lanes, next, table);
        next += block_length;
        if (next == end) {
            return ~join_block_lanes(lanes[0], table);
        }
        times_power_of(lanes, 1, table, fcs_avx2_powers[block_carry_at]);
    }
    start_lane_0(0, lanes[1]);
    run_lanes<2>(lanes, next, table);
    next += 2 * block_length;
    for (; next != end; next += 2 * block_length) {
        times_power_of(lanes, 2, table, fcs_avx2_powers[pair_carry_at]);
        run_lanes<2>(lanes, next, table);
    }
    merge_chains(lanes, table);
    return ~join_block_lanes(lanes[1], table);
}

static_assert(block_length == fcs_avx2_block_length, "fcs_crc.cpp cuts heads where blocks start");

}  // namespace

uint32_t fcs_avx2_head_and_blocks(uint32_t value, const void* bytes, size_t count) noexcept {
    return update(value, bytes, count);
}

// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
// NOLINTEND(cppcoreguidelines-pro-bounds-constant-array-index, hicpp-signed-bitwise)
// NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay, cppcoreguidelines-macro-usage)
// NOLINTEND(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)

#endif  // FCS_CRC_AVX2
