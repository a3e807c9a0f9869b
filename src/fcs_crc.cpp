// fcs_crc: the folded nibble table, the module's interface, and the choice of form on each call.
// SPDX-License-Identifier: MIT
//
// Plain C++11 over the C headers alone, so that every small core's toolchain builds it, with
// or without a C++ library. The layers, each calling only those below it:
//   fcs_crc.cpp          the table and the public functions, which choose a form
//   fcs_crc_portable.h   the portable form: the loop fcs_crc_config.h chooses for the target
//   fcs_crc_avx2.cpp     the AVX2 form, on x86-64, for the bytes it is for
//   fcs_crc_arith.h      the steps and the arithmetic modulo the generator that both share
//   fcs_crc_config.h     what the target, compiler and level compile
// From C++14, where constant expressions may loop, the foot of this file proves the loops
// against the definition; the proofs add nothing to the object code.
#if !defined(__cplusplus) || __cplusplus < 201103L
#error "fcs_crc.cpp is C++11 or later: compile it with -std=c++11 (or gnu++11) or a later level"
#endif

#include "fcs_crc.h"

// The proofs read the table in constant expressions: it is defined before the functions.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): tells fcs_crc_config.h, for this source alone
#define FCS_CRC_PROOFS_HERE 1
#include "fcs_crc_config.h"

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay)

// The running value is kept as the complement of the conventional register r, so it starts at
// 0 (r's preset of all ones) and ends as the FCS (r's final complement). One conventional
// nibble step is r' = (r >> 4) ^ S[(r ^ n) & 0xF]. With v = ~r:
//   r >> 4 = ~v >> 4 is ~(v >> 4) with its top four bits cleared, that is
//   (v >> 4) ^ 0x0FFFFFFF, and (r ^ n) & 0xF = (~v ^ n) & 0xF is 15 - ((v ^ n) & 0xF),
// so v' = ~r' = (v >> 4) ^ S[15 - ((v ^ n) & 0xF)] ^ 0xF0000000. The table below is therefore
// S reversed with its top nibble inverted: the preset and the complement are folded into it,
// and the loops need neither. A mistyped entry fails the first proof at the foot of this file,
// and, on AVR, which proves nothing at compile time, the test image's check values.
FCS_CRC_TABLE_PLACEMENT constexpr uint32_t fcs_nibble_table[16] = {
    0x4DBDF21Cu, 0x500AE278u, 0x76D3D2D4u, 0x6B64C2B0u,  // 0-3
    0x3B61B38Cu, 0x26D6A3E8u, 0x000F9344u, 0x1DB88320u,  // 4-7
    0xA005713Cu, 0xBDB26158u, 0x9B6B51F4u, 0x86DC4190u,  // 8-11
    0xD6D930ACu, 0xCB6E20C8u, 0xEDB71064u, 0xF0000000u,  // 12-15
};

#include "fcs_crc_arith.h"
#include "fcs_crc_forms.h"
#include "fcs_crc_portable.h"
#if FCS_CRC_AVX2
#include "fcs_crc_avx2.h"
#endif

namespace {

// The bytes before the next word boundary; the address itself only matters modulo 4.
inline size_t bytes_before_boundary(const uint8_t* bytes) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): an address as a number
    return static_cast<size_t>((0u - reinterpret_cast<uintptr_t>(bytes)) & 3u);
}

}  // namespace

#if FCS_CRC_AVX2
// Where the build has the AVX2 form, each form has an entry of its own, which the tests call
// too, and fcs_update chooses one. One copy of the portable loops serves both.
FCS_CRC_NOINLINE uint32_t fcs_form_portable(uint32_t value, const void* bytes,
                                            size_t count) noexcept {
    const uint8_t* const first = static_cast<const uint8_t*>(bytes);
    return fcs_crc_detail::run_loop(value, first, count, bytes_before_boundary(first));
}

// A head of fewer than fcs_avx2_from bytes before whole blocks, and an input that short, go the
// portable way first. With the preset and complement folded into the table, the running value
// after any prefix is that prefix's FCS, so the portable form's result is where the AVX2 form
// resumes.
FCS_CRC_NOINLINE uint32_t fcs_form_avx2(uint32_t value, const void* bytes, size_t count) noexcept {
    const uint8_t* first = static_cast<const uint8_t*>(bytes);
    const size_t head = count % fcs_avx2_block_length;
    if (head < fcs_avx2_from) {
        value = fcs_form_portable(value, first, head);
        if (head == count) {
            return value;
        }
        first += head;
        count -= head;
    }
    return fcs_avx2_head_and_blocks(value, first, count);
}

// The processor is asked on every call: the answer is the compiler run time's, read once at
// start-up, and asking costs a load and a test, nothing measurable beside a call.
uint32_t fcs_update(uint32_t value, const void* bytes, size_t count) noexcept {
    if (count >= fcs_avx2_from && __builtin_cpu_supports("avx2")) {
        return fcs_form_avx2(value, bytes, count);
    }
    return fcs_form_portable(value, bytes, count);
}
#else
// Kept out of line, so that fcs_compute calls it rather than carry a copy of the loop.
FCS_CRC_NOINLINE uint32_t fcs_update(uint32_t value, const void* bytes, size_t count) noexcept {
    const uint8_t* const first = static_cast<const uint8_t*>(bytes);
    return fcs_crc_detail::run_loop(value, first, count, bytes_before_boundary(first));
}
#endif

uint32_t fcs_compute(const void* bytes, size_t count) noexcept {
    return fcs_update(0, bytes, count);
}

#if FCS_CRC_AVR_PORT
// One loop serves the four flash entries, each calling the one below: a near pointer is a far
// address with bits 16-23 clear.
FCS_CRC_NOINLINE uint32_t fcs_update_flash_far(uint32_t value, uint32_t address,
                                               uint32_t count) noexcept {
    return fcs_crc_detail::update_flash(value, address, count);
}

uint32_t fcs_compute_flash_far(uint32_t address, uint32_t count) noexcept {
    return fcs_update_flash_far(0, address, count);
}

uint32_t fcs_update_flash(uint32_t value, const void* bytes, size_t count) noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a flash address as a number
    return fcs_update_flash_far(value, reinterpret_cast<uintptr_t>(bytes), count);
}

uint32_t fcs_compute_flash(const void* bytes, size_t count) noexcept {
    return fcs_update_flash(0, bytes, count);
}
#endif

uint32_t fcs_combine_operator(uint64_t second_length) noexcept {
    return fcs_crc_detail::x_to_the_8n(second_length);
}

uint32_t fcs_combine_apply(uint32_t first, uint32_t second, uint32_t length_operator) noexcept {
    return fcs_crc_detail::join(first, second, length_operator);
}

uint32_t fcs_combine(uint32_t first, uint32_t second, uint64_t second_length) noexcept {
    return fcs_crc_detail::join(first, second, fcs_crc_detail::x_to_the_8n(second_length));
}

// The proofs: constant expressions that run the loops and the arithmetic against the
// definition. They only observe: nothing above depends on whether they run.
#if FCS_CRC_PROOFS
namespace {
using namespace fcs_crc_detail;  // NOLINT(google-build-using-namespace): the proofs name them all

// The conventional 4-bit entry of the reflected CRC-32: the nibble shifted through the
// register four times, the polynomial folded in whenever a 1 drops out.
constexpr uint32_t conventional_nibble_entry(uint32_t nibble) noexcept {
    return times_x(times_x(times_x(times_x(nibble))));
}

constexpr bool table_follows_folding_rule() noexcept {
    for (uint32_t i = 0; i < 16; ++i) {
        if (fcs_nibble_table[i] != (conventional_nibble_entry(15u - i) ^ top_nibble)) {
            return false;
        }
    }
    return true;
}
static_assert(table_follows_folding_rule(), "an entry of fcs_nibble_table is mistyped");

// Both byte steps give v >> 8 xored with what they look up from v's low byte alone, so they
// agree on every value once they agree on every low byte under any one upper part.
constexpr bool both_byte_steps_agree() noexcept {
    for (uint32_t low = 0; low < 256; ++low) {
        const uint32_t start = 0xA5C3E100u | low;
        uint32_t plain = start;
        FCS_CRC_TWO_NIBBLE_STEPS(plain);
        if (fused_nibble_steps(start) != plain) {
            return false;
        }
    }
    return true;
}
static_assert(both_byte_steps_agree(), "the fused byte step is the two nibble steps");

constexpr uint8_t check_input[9] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
static_assert(run_loop(0, check_input, 9, 0) == 0xCBF43926u &&
                  run_loop(0, check_input, 9, 3) == 0xCBF43926u,
              "the CRC-32 check value of \"123456789\" is 0xCBF43926");

// Long enough for streams, with bytes left over past the last full stream, and resumed.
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
    const uint32_t expected = update_bytes(0x54AC9BBDu, long_check_input.bytes, 1031);
    for (size_t before_boundary = 0; before_boundary < 4; ++before_boundary) {
        if (run_loop(0x54AC9BBDu, long_check_input.bytes, 1031, before_boundary) != expected ||
            update_words(0x54AC9BBDu, long_check_input.bytes, 1031, before_boundary) != expected ||
            update_streams(0x54AC9BBDu, long_check_input.bytes, 1031,
                           make_stream_indices<stream_count>::type()) != expected) {
            return false;
        }
    }
    return true;
}
static_assert(every_loop_agrees_with_the_byte_loop(),
              "words from every alignment, and streams joined, give what the byte loop gives");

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
static_assert(x_to_the_8n(3) == x_to_the_0 >> 24, "x^24 needs no reduction");
static_assert(x_to_the_8n(4) == reflected_polynomial, "x^32 is the polynomial's lower terms");
static_assert(x_to_the_8n(5) == times_x4(times_x4(reflected_polynomial)), "x^40 is x^32 * x^8");
static_assert(x_to_the(100) == multiply(x_to_the(50), x_to_the(50)), "x^100 is x^50 squared");
static_assert(x_to_the_8n(0xFFFFFFFFu) == x_to_the_0 &&
                  x_to_the_8n(~static_cast<uint64_t>(0)) == x_to_the_0,
              "2^32 - 1 and 2^64 - 1 are multiples of x's order");
static_assert(join(update_bytes(0, check_input, 4), update_bytes(0, check_input + 4, 5),
                   x_to_the_8n(5)) == 0xCBF43926u,
              "the FCS of two pieces joined is the FCS of both");

#if FCS_CRC_AVX2
constexpr size_t avx2_power_count = sizeof fcs_avx2_powers / sizeof fcs_avx2_powers[0];
static_assert(sizeof fcs_avx2_power_bytes / sizeof fcs_avx2_power_bytes[0] == avx2_power_count,
              "every power the AVX2 form keeps has its byte count");
constexpr bool avx2_powers_are_the_powers() noexcept {
    for (size_t index = 0; index < avx2_power_count; ++index) {
        if (fcs_avx2_powers[index] != x_to_the_8n(fcs_avx2_power_bytes[index])) {
            return false;
        }
    }
    return true;
}
static_assert(avx2_powers_are_the_powers(), "a power the AVX2 form joins with is mistyped");
#endif

}  // namespace
#endif

// NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
// NOLINTEND(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)
