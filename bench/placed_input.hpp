// placed_input: the benchmarks' fixed pseudo-random input, and the placements they time it at.
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

// Placement p starts (p * 1537) mod 4096 bytes into the p-th of 8 page-aligned buffers 132 KiB
// apart: start offsets spread over a page and the buffers over memory, so that no one
// placement's luck with cache sets, or with addresses that alias the stack modulo 4 KiB,
// decides a figure.
constexpr std::size_t placements = 8;
constexpr std::size_t placement_spacing = std::size_t{132} * 1024;
constexpr std::size_t page = 4096;

// The same bytes in every run, and the same first bytes whatever the count.
inline std::vector<std::uint8_t> fixed_random_bytes(std::size_t count) {
    std::mt19937 generator(0x54AC9BBDu);
    std::vector<std::uint8_t> bytes(count);
    std::generate(bytes.begin(), bytes.end(),
                  [&generator] { return static_cast<std::uint8_t>(generator()); });
    return bytes;
}

// Bytes enough for every placement of an input of up to the spacing and `longer` bytes more.
inline std::vector<std::uint8_t> placement_arena(std::size_t longer) {
    return fixed_random_bytes(placements * placement_spacing + page + longer);
}

inline std::span<const std::uint8_t> placed(std::span<const std::uint8_t> arena,
                                            std::size_t placement, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): an address as a number
    const auto address = reinterpret_cast<std::uintptr_t>(arena.data());
    const std::size_t aligned = (page - address % page) % page;
    return arena.subspan(aligned + placement * placement_spacing + placement * 1537 % page, size);
}
