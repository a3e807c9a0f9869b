// path_lengths: where fcs_update changes path, from the constants that decide it, for the
// tests that probe each edge and the sweep that times fcs_compute against zlib there.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

// The AVX2 form's lengths, and through the configuration the portable streams'.
#include "fcs_crc_avx2.h"

// The longest head each length of the AVX2 form's head lanes takes, 32 lanes of it, short of
// the blocks' lanes, which take the rest.
inline std::vector<std::size_t> head_lane_ends() {
    std::vector<std::size_t> ends;
    for (std::size_t lane_length = fcs_avx2_head_lane_step;
         lane_length < fcs_avx2_block_lane_length; lane_length += fcs_avx2_head_lane_step) {
        ends.push_back(fcs_avx2_lane_count * lane_length);
    }
    return ends;
}

// The first length of each path: the portable streams; the AVX2 form, its four streams, each
// head's lanes; and before one to three blocks, the block itself and each head path again.
inline std::vector<std::size_t> first_lengths_of_paths() {
    std::vector<std::size_t> heads{fcs_avx2_from, fcs_avx2_four_streams_up_to + 1};
    const std::vector<std::size_t> ends = head_lane_ends();
    std::transform(ends.begin(), ends.end(), std::back_inserter(heads),
                   [](std::size_t up_to) { return up_to + 1; });
    std::vector<std::size_t> firsts{FCS_CRC_STREAMS_FROM};
    for (std::size_t blocks = 0; blocks <= 3; ++blocks) {
        if (blocks > 0) {
            firsts.push_back(blocks * fcs_avx2_block_length);
        }
        std::transform(
            heads.begin(), heads.end(), std::back_inserter(firsts),
            [blocks](std::size_t head) { return blocks * fcs_avx2_block_length + head; });
    }
    return firsts;
}
