// fcs_crc_avx2: what fcs_crc.cpp and the AVX2 form of fcs_update share on x86-64.
// SPDX-License-Identifier: MIT
//
// Internal to the module: fcs_crc.cpp calls the AVX2 form when the processor has AVX2, and
// the AVX2 form calls the portable one for what it leaves, so that neither holds a copy of
// the other. The tests call both.
#ifndef FCS_CRC_AVX2_H
#define FCS_CRC_AVX2_H

#include <stddef.h>
#include <stdint.h>

// FCS_CRC_SIMD=1 builds the AVX2 form, 2 builds it unless the build is for size or not
// optimised (unoptimised, its registers live in memory, and it ran at half the portable
// form's speed), and 0 or none leaves it out; it exists for x86-64 alone, and only GCC and
// clang build it.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): the preprocessor decides what is compiled
#if defined(__x86_64__) && defined(__GNUC__) && defined(FCS_CRC_SIMD) && \
    (FCS_CRC_SIMD == 1 ||                                                \
     (FCS_CRC_SIMD == 2 && defined(__OPTIMIZE__) && !defined(__OPTIMIZE_SIZE__)))
#define FCS_CRC_USE_AVX2 1
#else
#define FCS_CRC_USE_AVX2 0
#endif

#if defined(__GNUC__)
#define FCS_CRC_INTERNAL __attribute__((__visibility__("hidden")))
#else
#define FCS_CRC_INTERNAL
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

// Inputs shorter than fcs_avx2_from run the portable loops even where AVX2 is there: from here to
// 64 bytes the AVX2 form runs four scalar lanes, and beyond, 32 lanes of a register.
constexpr size_t fcs_avx2_from = 48;

extern "C" {

// The portable fcs_update, whatever the processor.
FCS_CRC_INTERNAL uint32_t fcs_update_portable(uint32_t value, const void* bytes,
                                              size_t count) noexcept;

// The AVX2 form: the same results for every input, only on a processor with AVX2.
FCS_CRC_INTERNAL uint32_t fcs_update_avx2(uint32_t value, const void* bytes, size_t count) noexcept;
}

// x^(8n) modulo the generator in the module's reflected order, for the byte counts n that
// the AVX2 form multiplies its lanes by: 56 bytes, constants rather than products worked out
// on each call, which cost a tenth of the time at 1518 bytes. fcs_crc.cpp proves each from
// the definition.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr uint32_t fcs_avx2_powers[14] = {
    0xB1E6B092u, 0xA06A2517u, 0xED627DAEu, 0x88D14467u,  // 8, 16, 32 and 64 bytes
    0xD7BBFE6Au, 0xEC447F11u,                            // 128 and 256 bytes
    0x32B39DA3u, 0x15141C31u, 0xE5B592B8u,               // 24, 48 and 96 bytes
    0x05616C82u, 0x6427800Eu,                            // 768 and 1024 bytes
    0xB58F9792u, 0x1D1BE937u, 0x4D47BAE0u,               // 1984, 4032 and 2048 bytes
};
// The byte counts, for the proof and for the checks of where each use finds its power:
// lanes of 8 to 32 bytes take three in a row from their own
// length on, lanes of 24 the three of their own; two chains of 24 and 32 are merged by the
// next two; the blocks' carries and merge take the last three.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr uint32_t fcs_avx2_power_bytes[14] = {8,  16, 32,  64,   128,  256,  24,
                                               48, 96, 768, 1024, 1984, 4032, 2048};

#endif  // FCS_CRC_AVX2_H
