// fcs_crc: the IEEE 802.3 frame check sequence (CRC-32) computed with a 64-byte nibble table.
// SPDX-License-Identifier: MIT
#pragma once

#if __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "fcs_crc.hpp needs C++20; in C and in older C++, include fcs_crc.h, its pointer forms"
#else

#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "fcs_crc.h"

// The forms below are compiled into their callers. Hidden, a shared library that uses them
// keeps its copies to itself: it exports none, and never runs another library's.
#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility push(hidden)
#endif

// The 16 look-up entries, one per nibble value, with the CRC's preset and final
// complement folded in so that the running value needs neither.
extern const std::array<std::uint32_t, 16> fcs_nibble_table;

// The value fcs_compute gives over any frame followed by its correct FCS in wire order.
inline constexpr std::uint32_t fcs_residue = FCS_RESIDUE;

// The four bytes of the FCS `value` in the order they follow the frame: least significant first.
[[nodiscard]] constexpr std::array<std::uint8_t, 4> fcs_wire_bytes(std::uint32_t value) noexcept {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

namespace fcs_detail {

// A constant evaluation may not read the table, which is defined elsewhere, so it runs
// the CRC from its definition instead: one shift per bit, the reflected polynomial folded
// in whenever a 1 drops out, on the complement of the running value, which is the
// conventional register. The module's source checks that this gives what its table gives.
template <typename Byte>
constexpr std::uint32_t fold_by_definition(std::uint32_t value,
                                           std::span<const Byte> bytes) noexcept {
    std::uint32_t reg = ~value;
    for (const Byte byte : bytes) {
        reg ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            reg = (reg >> 1) ^ (0xEDB88320u & (0u - (reg & 1u)));
        }
    }
    return ~reg;
}

// A string literal and a frame held in a char array are the same type, so neither can be
// counted right for both uses: a char array or pointer names no length of its own.
template <typename Chars>
concept char_array_or_pointer = (std::is_same_v<std::decay_t<Chars>, char*> ||
                                 std::is_same_v<std::decay_t<Chars>, const char*>);

// Contiguous containers of char other than arrays: every byte they hold counts.
template <typename Chars>
concept char_container = (!std::is_array_v<std::remove_reference_t<Chars>> &&
                          std::ranges::contiguous_range<const Chars&> &&
                          std::ranges::sized_range<const Chars&> &&
                          std::is_same_v<std::ranges::range_value_t<const Chars&>, char>);

template <typename>
inline constexpr bool refused = false;

}  // namespace fcs_detail

// The FCS of `bytes`, and its continuation from `value`, the FCS of the bytes before
// them (fcs_update(fcs_compute(a), b) is the FCS of a followed by b), over unsigned bytes,
// std::byte (what std::as_bytes gives) or text, each byte read as unsigned. Usable in
// constant expressions; at run time they are the pointer-and-count functions of fcs_crc.h.
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::span<const std::uint8_t> bytes) noexcept {
    if (std::is_constant_evaluated()) {
        return fcs_detail::fold_by_definition(value, bytes);
    }
    return fcs_update(value, bytes.data(), bytes.size());
}

[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::span<const std::byte> bytes) noexcept {
    if (std::is_constant_evaluated()) {
        return fcs_detail::fold_by_definition(value, bytes);
    }
    return fcs_update(value, bytes.data(), bytes.size());
}

// Text: the characters of a std::string_view or std::string, and no terminating zero.
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::string_view text) noexcept {
    if (std::is_constant_evaluated()) {
        return fcs_detail::fold_by_definition(value, std::span{text});
    }
    return fcs_update(value, text.data(), text.size());
}

// std::vector<char>, std::array<char, N>, std::span<const char>, std::string: all their bytes.
template <typename Chars>
requires fcs_detail::char_container<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value, const Chars& chars) noexcept {
    return fcs_update(value, std::string_view{std::ranges::data(chars), std::ranges::size(chars)});
}

// Refused: a char array or pointer would be read either up to its first zero byte, which
// Ethernet frames are full of, or with a literal's terminating zero.
template <typename Chars>
requires fcs_detail::char_array_or_pointer<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t /*value*/,
                                                 Chars&& /*chars*/) noexcept {
    static_assert(fcs_detail::refused<Chars>,
                  "fcs_crc: a char array or char pointer has no length of its own: for text write "
                  "std::string_view{text}; for bytes write std::as_bytes(std::span{frame}) or pass "
                  "a std::uint8_t span, or give a pointer and a count");
    return 0;
}

[[nodiscard]] constexpr std::uint32_t fcs_compute(std::span<const std::uint8_t> bytes) noexcept {
    return fcs_update(0, bytes);
}

[[nodiscard]] constexpr std::uint32_t fcs_compute(std::span<const std::byte> bytes) noexcept {
    return fcs_update(0, bytes);
}

[[nodiscard]] constexpr std::uint32_t fcs_compute(std::string_view text) noexcept {
    return fcs_update(0, text);
}

template <typename Chars>
requires fcs_detail::char_container<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_compute(const Chars& chars) noexcept {
    return fcs_update(0, chars);
}

template <typename Chars>
requires fcs_detail::char_array_or_pointer<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_compute(Chars&& chars) noexcept {
    return fcs_update(0, std::forward<Chars>(chars));
}

#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility pop
#endif

#endif
