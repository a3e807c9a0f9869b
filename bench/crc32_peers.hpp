// crc32_peers: the CRC-32 routines a user would otherwise pick, to time fcs_compute against.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace peers {

constexpr std::uint32_t reflected_polynomial = 0xEDB88320u;

// One register shift of the reflected CRC: the polynomial folds in when a 1 drops out.
constexpr std::uint32_t shift_once(std::uint32_t reg) noexcept {
    return (reg & 1u) != 0 ? (reg >> 1) ^ reflected_polynomial : reg >> 1;
}

// The conventional table for `bits` bits per look-up: entry j is j shifted `bits` times.
template <unsigned bits>
constexpr std::array<std::uint32_t, (1u << bits)> conventional_table() noexcept {
    std::array<std::uint32_t, (1u << bits)> table{};
    for (std::uint32_t j = 0; j < table.size(); ++j) {
        std::uint32_t entry = j;
        for (unsigned shift = 0; shift < bits; ++shift) {
            entry = shift_once(entry);
        }
        table[j] = entry;
    }
    return table;
}

constexpr auto nibble_table = conventional_table<4>();
constexpr auto byte_table = conventional_table<8>();

inline std::uint32_t bitwise(std::span<const std::uint8_t> bytes) noexcept {
    std::uint32_t reg = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        reg ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            reg = shift_once(reg);
        }
    }
    return ~reg;
}

// The textbook 16-entry form: preset, two look-ups per byte, final complement.
inline std::uint32_t nibble_conventional(std::span<const std::uint8_t> bytes) noexcept {
    std::uint32_t reg = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        reg ^= byte;
        reg = (reg >> 4) ^ nibble_table[reg & 0xFu];
        reg = (reg >> 4) ^ nibble_table[reg & 0xFu];
    }
    return ~reg;
}

inline std::uint32_t bytewise_256(std::span<const std::uint8_t> bytes) noexcept {
    std::uint32_t reg = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        reg = (reg >> 8) ^ byte_table[(reg ^ byte) & 0xFFu];
    }
    return ~reg;
}

}  // namespace peers
