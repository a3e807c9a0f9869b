// peer_crcs: the textbook nibble loop and the 256-entry byte-table CRC-32 on their own, for
// bench/sizes.sh to weigh. SPDX-License-Identifier: MIT
#include <cstdint>
#include <span>

#include "crc32_peers.hpp"

std::uint32_t nibble_conventional_crc(std::span<const std::uint8_t> bytes) noexcept {
    return peers::nibble_conventional(bytes);
}

std::uint32_t bytewise_256_crc(std::span<const std::uint8_t> bytes) noexcept {
    return peers::bytewise_256(bytes);
}
