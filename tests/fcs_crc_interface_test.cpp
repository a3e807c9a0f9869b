// Compile-only: the byte views the CRC module accepts, unambiguously, and those it refuses.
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
// As text, up to its first zero byte; callers do hold C arrays.
static_assert(computable<char[10]>);  // NOLINT(cppcoreguidelines-avoid-c-arrays)
static_assert(computable<const char*>);

// Wider elements are not bytes, and signed bytes are not read by accident.
static_assert(!computable<std::vector<std::uint16_t>>);
static_assert(!computable<std::span<const std::int8_t>>);
static_assert(!computable<int>);

static_assert(fcs_wire_bytes(0x54AC9BBDu) == std::array<std::uint8_t, 4>{0xBD, 0x9B, 0xAC, 0x54});

}  // namespace
