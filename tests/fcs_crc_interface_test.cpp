// Compile-only: the byte views the CRC module accepts, unambiguously, and its values in constant
// expressions.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"  // first, so that the header is seen to build on its own

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <typename Bytes>
concept computable = requires(const Bytes& bytes, std::uint32_t value) {
    { fcs_compute(bytes) } -> std::same_as<std::uint32_t>;
    { fcs_update(value, bytes) } -> std::same_as<std::uint32_t>;
};

static_assert(computable<std::vector<std::uint8_t>>);
static_assert(computable<std::array<std::uint8_t, 18>>);
static_assert(computable<std::span<const std::uint8_t>>);
static_assert(computable<std::span<std::uint8_t, 4>>);
static_assert(computable<std::span<const std::byte>>);
static_assert(computable<std::span<std::byte>>);
static_assert(computable<std::string>);
static_assert(computable<std::string_view>);
static_assert(computable<std::vector<char>>);
static_assert(computable<std::array<char, 18>>);
static_assert(computable<std::span<const char>>);

// Wider elements are not bytes, and signed bytes are not read by accident. (Char arrays
// and pointers are refused with a message, which the compile-error checks show.)
static_assert(!computable<std::vector<std::uint16_t>>);
static_assert(!computable<std::span<const std::int8_t>>);
static_assert(!computable<int>);

static_assert(fcs_wire_bytes(0x54AC9BBDu) == std::array<std::uint8_t, 4>{0xBD, 0x9B, 0xAC, 0x54});

// Values known at compile time: the check value, the sample frame, a resumed FCS and the
// residue, over each kind of byte.
using namespace std::string_view_literals;
constexpr std::array<std::uint8_t, 18> sample_frame{0xFF, 0xDE, 0xAD, 0xBE, 0xEF, 0x00,
                                                    0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                                    0x01, 0x02, 0xAA, 0x01, 0x02, 0x03};
constexpr std::span<const std::uint8_t> frame{sample_frame};
constexpr std::array<std::byte, 4> sample_fcs_on_the_wire{std::byte{0xBD}, std::byte{0x9B},
                                                          std::byte{0xAC}, std::byte{0x54}};
static_assert(fcs_compute("123456789"sv) == 0xCBF43926u);
static_assert(fcs_compute(sample_frame) == 0x54AC9BBDu);
static_assert(fcs_update(fcs_compute(frame.first(7)), frame.subspan(7)) == 0x54AC9BBDu);
static_assert(fcs_update(fcs_compute("1234"sv), "56789"sv) == 0xCBF43926u);
static_assert(fcs_update(0x54AC9BBDu, sample_fcs_on_the_wire) == fcs_residue);
static_assert(fcs_compute(std::span<const std::byte>{}) == 0);

}  // namespace
