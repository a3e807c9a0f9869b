// crc32_peers: the peers of fcs_compute from crc32_peers.h, over spans for the host's benchmark.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "crc32_peers.h"

namespace peers {

inline std::uint32_t bitwise(std::span<const std::uint8_t> bytes) noexcept {
    return crc32_bitwise(bytes.data(), bytes.size());
}

inline std::uint32_t nibble_conventional(std::span<const std::uint8_t> bytes) noexcept {
    return crc32_nibble_conventional(bytes.data(), bytes.size());
}

inline std::uint32_t bytewise_256(std::span<const std::uint8_t> bytes) noexcept {
    return crc32_bytewise_256(bytes.data(), bytes.size());
}

}  // namespace peers
