// fcs_crc: the IEEE 802.3 frame check sequence (CRC-32) computed with a 64-byte nibble table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// The 16 look-up entries, one per nibble value, with the CRC's preset and final
// complement folded in so that the running value needs neither.
extern const std::array<std::uint32_t, 16> fcs_nibble_table;

// The value fcs_compute gives over any frame followed by its correct FCS in wire order.
inline constexpr std::uint32_t fcs_residue = 0x2144DF1Cu;

// The four bytes of the FCS `value` in the order they follow the frame: least significant first.
[[nodiscard]] constexpr std::array<std::uint8_t, 4> fcs_wire_bytes(std::uint32_t value) noexcept {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Returns the FCS of `bytes`: equal to the standard CRC-32 (reflected polynomial
// 0xEDB88320, preset all ones, result complemented).
[[nodiscard]] std::uint32_t fcs_compute(std::span<const std::uint8_t> bytes) noexcept;

// Continues the FCS `value` of some bytes over the `bytes` that follow them, so
// fcs_update(fcs_compute(a), b) == fcs_compute(a followed by b), and
// fcs_compute(bytes) == fcs_update(0, bytes).
[[nodiscard]] std::uint32_t fcs_update(std::uint32_t value,
                                       std::span<const std::uint8_t> bytes) noexcept;

// Returns the FCS of some bytes followed by others, given `first`, the FCS of the first
// bytes, `second`, that of the others, and `second_length`, the number of the others.
[[nodiscard]] std::uint32_t fcs_combine(std::uint32_t first, std::uint32_t second,
                                        std::uint64_t second_length) noexcept;

// The same over std::byte (what std::as_bytes gives) and over characters, each read as
// the unsigned byte it holds. A char array of binary data goes through std::as_bytes or
// a sized std::string_view: a bare pointer to characters ends at its first zero byte.
static_assert(std::is_same_v<std::uint8_t, unsigned char>, "bytes are read through unsigned char");

[[nodiscard]] inline std::uint32_t fcs_update(std::uint32_t value,
                                              std::span<const std::byte> bytes) noexcept {
    // Any object may be read through unsigned char; this is the one place that does.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto* octets = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return fcs_update(value, std::span{octets, bytes.size()});
}

[[nodiscard]] inline std::uint32_t fcs_update(std::uint32_t value, std::string_view text) noexcept {
    return fcs_update(value, std::as_bytes(std::span{text}));
}

[[nodiscard]] inline std::uint32_t fcs_compute(std::span<const std::byte> bytes) noexcept {
    return fcs_update(0, bytes);
}

[[nodiscard]] inline std::uint32_t fcs_compute(std::string_view text) noexcept {
    return fcs_update(0, text);
}
