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
// 32 lanes of 64 bytes after a head of count % 2048 bytes, and a head past the four streams
// runs in 32 lanes of the shortest multiple of 8 bytes that holds it. Every length the form
// and its tests hang on is written from these.
constexpr size_t fcs_avx2_from = 48;
constexpr size_t fcs_avx2_four_streams_up_to = 64;
constexpr size_t fcs_avx2_lane_count = 32;
constexpr size_t fcs_avx2_head_lane_step = 8;
constexpr size_t fcs_avx2_block_lane_length = 64;
constexpr size_t fcs_avx2_block_length = fcs_avx2_lane_count * fcs_avx2_block_lane_length;
// Three powers for each lane length, and three for the blocks' two chains and carries.
constexpr size_t fcs_avx2_power_count =
    3 * (fcs_avx2_block_lane_length / fcs_avx2_head_lane_step) + 3;

extern "C" {
// Continues `value` over `count` bytes, on a processor with AVX2, where count is at least
// fcs_avx2_from and count % fcs_avx2_block_length is 0 or at least fcs_avx2_from.
FCS_CRC_INTERNAL uint32_t fcs_avx2_head_and_blocks(uint32_t value, const void* bytes,
                                                   size_t count) noexcept;
}

// x^(8n) modulo the generator in the module's reflected order, for the byte counts n that the
// form multiplies its lanes by: 108 bytes, constants rather than products worked out on each
// call, which cost a tenth of the time at 1518 bytes. fcs_crc.cpp proves each from the
// definition.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr uint32_t fcs_avx2_powers[fcs_avx2_power_count] = {
    0xB1E6B092u, 0xA06A2517u, 0xED627DAEu,  // 8, 16 and 32 bytes
    0xA06A2517u, 0xED627DAEu, 0x88D14467u,  // 16, 32 and 64 bytes
    0x32B39DA3u, 0x15141C31u, 0xE5B592B8u,  // 24, 48 and 96 bytes
    0xED627DAEu, 0x88D14467u, 0xD7BBFE6Au,  // 32, 64 and 128 bytes
    0xA700E96Au, 0x4721589Fu, 0x0EAEE722u,  // 40, 80 and 160 bytes
    0x15141C31u, 0xE5B592B8u, 0x62B6CA4Bu,  // 48, 96 and 192 bytes
    0xD95EFD26u, 0x6325605Cu, 0x6B1D2B53u,  // 56, 112 and 224 bytes
    0x88D14467u, 0xD7BBFE6Au, 0xEC447F11u,  // 64, 128 and 256 bytes
    0x4D47BAE0u, 0xB58F9792u, 0x1D1BE937u,  // 2048, 1984 and 4032 bytes
};
// The byte counts, for the proof and for the checks of where each use finds its power: lanes of
// L bytes, from 8 to the blocks' 64, take three in a row, x^(8L), x^(16L) and x^(32L), to join
// 32 of them; the blocks' merge and carries take the last three. Written from the lengths
// above, so that a change to one that leaves a power unchanged fails the proof.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): read by C++11 code without a library
constexpr uint32_t fcs_avx2_power_bytes[fcs_avx2_power_count] = {
    1 * fcs_avx2_head_lane_step,
    2 * fcs_avx2_head_lane_step,
    4 * fcs_avx2_head_lane_step,
    2 * fcs_avx2_head_lane_step,
    4 * fcs_avx2_head_lane_step,
    8 * fcs_avx2_head_lane_step,
    3 * fcs_avx2_head_lane_step,
    6 * fcs_avx2_head_lane_step,
    12 * fcs_avx2_head_lane_step,
    4 * fcs_avx2_head_lane_step,
    8 * fcs_avx2_head_lane_step,
    16 * fcs_avx2_head_lane_step,
    5 * fcs_avx2_head_lane_step,
    10 * fcs_avx2_head_lane_step,
    20 * fcs_avx2_head_lane_step,
    6 * fcs_avx2_head_lane_step,
    12 * fcs_avx2_head_lane_step,
    24 * fcs_avx2_head_lane_step,
    7 * fcs_avx2_head_lane_step,
    14 * fcs_avx2_head_lane_step,
    28 * fcs_avx2_head_lane_step,
    1 * fcs_avx2_block_lane_length,
    2 * fcs_avx2_block_lane_length,
    4 * fcs_avx2_block_lane_length,
    fcs_avx2_block_length,
    fcs_avx2_block_length - fcs_avx2_block_lane_length,
    2 * fcs_avx2_block_length - fcs_avx2_block_lane_length,
};

#endif  // FCS_CRC_AVX2_H
