// fcs_crc: the IEEE 802.3 frame check sequence (CRC-32) computed with a 64-byte nibble table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The 16 look-up entries, one per nibble value, with the CRC's preset and final
// complement folded in so that the running value needs neither.
extern const std::array<std::uint32_t, 16> fcs_nibble_table;

// Returns the FCS of `bytes`: equal to the standard CRC-32 (reflected polynomial
// 0xEDB88320, preset all ones, result complemented). Its least significant byte is
// the first one sent after the frame.
std::uint32_t fcs_compute(std::span<const std::uint8_t> bytes) noexcept;

// Continues the FCS `value` of some bytes over the `bytes` that follow them, so
// fcs_update(fcs_compute(a), b) == fcs_compute(a followed by b), and
// fcs_compute(bytes) == fcs_update(0, bytes).
std::uint32_t fcs_update(std::uint32_t value, std::span<const std::uint8_t> bytes) noexcept;
