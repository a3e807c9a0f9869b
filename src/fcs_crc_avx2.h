// fcs_crc_avx2.h: the AVX2 form of fcs_update on x86-64, for the bytes fcs_crc.cpp hands it.
// SPDX-License-Identifier: MIT
//
// Internal to the module, compiled where fcs_crc_config.h sets FCS_CRC_AVX2. fcs_crc.cpp runs
// an input's head too short for the form's loops through the portable form first, and hands
// it the rest; the form calls nothing of fcs_crc.cpp's.
#ifndef FCS_CRC_AVX2_H
#define FCS_CRC_AVX2_H

#include <stddef.h>
#include <stdint.h>

#include "fcs_crc_config.h"

// From 48 bytes the form's loops pay: up to 64 bytes it runs four streams of scalar look-ups,
// beyond, lanes in the bytes of a register, 32 at once. Longer inputs go in whole blocks of
// 32 lanes of 64 bytes after a head of count % 2048 bytes. Every length the form and its
// tests hang on is written from these.
constexpr size_t fcs_avx2_from = 48;
constexpr size_t fcs_avx2_four_streams_up_to = 64;
constexpr size_t fcs_avx2_lane_count = 32;
constexpr size_t fcs_avx2_block_lane_length = 64;
constexpr size_t fcs_avx2_block_length = fcs_avx2_lane_count * fcs_avx2_block_lane_length;
// A head past the four streams runs in the shortest lanes that hold it: one chain of 32 lanes
// of 8, 16 or 32 bytes, then two chains of 24 or 32 bytes, up to a block.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr size_t fcs_avx2_head_lanes_up_to[4] = {8 * fcs_avx2_lane_count, 16 * fcs_avx2_lane_count,
                                                 32 * fcs_avx2_lane_count,
                                                 2 * 24 * fcs_avx2_lane_count};

extern "C" {
// Continues `value` over `count` bytes, on a processor with AVX2, where count is at least
// fcs_avx2_from and count % fcs_avx2_block_length is 0 or at least fcs_avx2_from.
FCS_CRC_INTERNAL uint32_t fcs_avx2_head_and_blocks(uint32_t value, const void* bytes,
                                                   size_t count) noexcept;
}

// x^(8n) modulo the generator in the module's reflected order, for the byte counts n that the
// form multiplies its lanes by: 56 bytes, constants rather than products worked out on each
// call, which cost a tenth of the time at 1518 bytes. fcs_crc.cpp proves each from the
// definition.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr uint32_t fcs_avx2_powers[14] = {
    0xB1E6B092u, 0xA06A2517u, 0xED627DAEu, 0x88D14467u,  // 8, 16, 32 and 64 bytes
    0xD7BBFE6Au, 0xEC447F11u,                            // 128 and 256 bytes
    0x32B39DA3u, 0x15141C31u, 0xE5B592B8u,               // 24, 48 and 96 bytes
    0x05616C82u, 0x6427800Eu,                            // 768 and 1024 bytes
    0xB58F9792u, 0x1D1BE937u, 0x4D47BAE0u,               // 1984, 4032 and 2048 bytes
};
// The byte counts, for the proof and for the checks of where each use finds its power: lanes
// of 8 to 32 bytes and the blocks' lanes take three in a row from their own length on, lanes
// of 24 the three of their own; two chains of 24 and 32 are merged by the next two; the
// blocks' carries and merge take the last three. Written from the lengths above, so that a
// change to one that leaves a power unchanged fails the proof.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr uint32_t fcs_avx2_power_bytes[14] = {
    8,
    16,
    32,
    fcs_avx2_block_lane_length,
    2 * fcs_avx2_block_lane_length,
    4 * fcs_avx2_block_lane_length,
    24,
    48,
    96,
    fcs_avx2_lane_count * 24,
    fcs_avx2_lane_count * 32,
    (fcs_avx2_lane_count - 1) * fcs_avx2_block_lane_length,
    (2 * fcs_avx2_lane_count - 1) * fcs_avx2_block_lane_length,
    fcs_avx2_block_length,
};

#endif  // FCS_CRC_AVX2_H
