// Compile-only: the byte views the CRC module accepts, unambiguously, those it refuses, seen as a
// requires-expression sees them, and its values in constant expressions.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"  // first, so that the header is seen to build on its own

#include "crc32_reference.hpp"

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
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
static_assert(computable<std::u8string>);
static_assert(computable<std::u8string_view>);
static_assert(computable<std::vector<char8_t>>);
static_assert(computable<std::span<const char8_t>>);

// Other one-byte values are their bytes, as through a pointer; wider elements are not bytes.
static_assert(computable<std::span<const std::int8_t>>);
static_assert(computable<std::vector<signed char>>);
static_assert(computable<std::array<bool, 4>>);
static_assert(!computable<std::vector<std::uint16_t>>);

// Refused, with diagnostics that the compile-error checks read: arrays and pointers of
// characters, which name no length; null pointers and lone values; a pointer without its
// count; ranges that are not contiguous, and packed bits; volatile bytes.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays)
static_assert(!computable<char[18]>);
static_assert(!computable<const char[10]>);
static_assert(!computable<char*>);
static_assert(!computable<const char*>);
static_assert(!computable<char8_t[9]>);
static_assert(!computable<const char8_t*>);
static_assert(!computable<std::nullptr_t>);
static_assert(!computable<int>);
static_assert(!computable<long>);
static_assert(!computable<std::byte>);
static_assert(!computable<const std::uint8_t*>);
static_assert(!computable<const void*>);
static_assert(!computable<std::deque<std::uint8_t>>);
static_assert(!computable<std::vector<bool>>);
static_assert(!computable<const wchar_t[4]>);
static_assert(!computable<const char16_t*>);
static_assert(!computable<std::initializer_list<int>>);
static_assert(computable<std::initializer_list<std::uint8_t>>);
static_assert(computable<std::initializer_list<std::byte>>);
static_assert(!computable<std::span<volatile char>>);
static_assert(!computable<std::span<const volatile std::uint8_t>>);
static_assert(!computable<volatile std::uint8_t[18]>);

// The pointer-and-count overloads take a pointer and a count where the count cannot be misread:
// to objects of one byte whose bits are all their value, to void and to incomplete types.
// They refuse every other complete type: arrays, whose count could be of arrays or of bytes,
// containers, views, pointers, volatile and atomic objects among them.
template <typename Object>
concept computable_by_address = requires(const Object* object, std::size_t count,
                                         std::uint32_t value) {
    { fcs_compute(object, count) } -> std::same_as<std::uint32_t>;
    { fcs_update(value, object, count) } -> std::same_as<std::uint32_t>;
};

enum class octet : std::uint8_t {};
struct one_byte {
    std::uint8_t value;
};
struct declared_elsewhere;  // a C driver's buffer type, say, seen only through its pointer
static_assert(computable_by_address<void>);
static_assert(computable_by_address<std::uint8_t>);
static_assert(computable_by_address<unsigned char>);
static_assert(computable_by_address<char>);
static_assert(computable_by_address<signed char>);
static_assert(computable_by_address<std::int8_t>);
static_assert(computable_by_address<char8_t>);
static_assert(computable_by_address<std::byte>);
static_assert(computable_by_address<bool>);
static_assert(computable_by_address<octet>);
static_assert(computable_by_address<one_byte>);
static_assert(computable_by_address<std::uint8_t[1]>);
static_assert(computable_by_address<declared_elsewhere>);
static_assert(!computable_by_address<std::uint8_t[18]>);
static_assert(!computable_by_address<const std::byte[2][4]>);
static_assert(!computable_by_address<std::array<std::uint8_t, 18>>);
static_assert(!computable_by_address<std::atomic<std::uint8_t>>);
static_assert(!computable_by_address<volatile void>);
static_assert(!computable_by_address<std::vector<std::uint8_t>>);
static_assert(!computable_by_address<std::string>);
static_assert(!computable_by_address<std::string[2]>);
static_assert(!computable_by_address<std::span<const std::uint8_t>>);
static_assert(!computable_by_address<std::string_view>);
// Nor what is counted in wider elements, whatever they are, or whose bytes are not all its
// value.
struct frame_header {
    std::array<std::uint8_t, 6> destination;
    std::array<std::uint8_t, 6> source;
    std::uint16_t type;
};
struct padded_header {
    std::uint8_t tag;
    std::uint32_t length;
};
enum class colour : std::uint16_t {};
struct no_fields {};
static_assert(!computable_by_address<std::uint32_t>);
static_assert(!computable_by_address<const std::uint16_t[4]>);
static_assert(!computable_by_address<std::array<std::uint16_t, 3>>);
static_assert(!computable_by_address<char16_t>);
static_assert(!computable_by_address<colour>);
static_assert(!computable_by_address<frame_header>);
static_assert(!computable_by_address<std::array<frame_header, 2>>);
static_assert(!computable_by_address<float>);
static_assert(!computable_by_address<double[2]>);
static_assert(!computable_by_address<padded_header>);
static_assert(!computable_by_address<no_fields>);
static_assert(!computable_by_address<std::reference_wrapper<std::vector<std::uint8_t>>>);
static_assert(!computable<std::vector<float>>);
static_assert(!computable<std::array<std::uint32_t, 4>>);
static_assert(!computable_by_address<const std::uint8_t*>);
static_assert(!computable_by_address<char* [4]>);
static_assert(!computable_by_address<volatile std::uint8_t>);

// One rule: a view or an array of an element is taken where a pointer to it with a count is,
// and refused where that is.
template <typename Element>
constexpr bool one_rule = computable<std::span<const Element>> ==
                          computable_by_address<Element>&& computable<std::array<Element, 2>> ==
                          computable_by_address<Element>;
static_assert(one_rule<std::uint8_t> && one_rule<unsigned char> && one_rule<char> &&
              one_rule<signed char> && one_rule<std::int8_t> && one_rule<char8_t> &&
              one_rule<std::byte> && one_rule<bool> && one_rule<octet> && one_rule<one_byte> &&
              one_rule<std::uint8_t[1]>);
static_assert(one_rule<std::uint8_t[18]> && one_rule<std::array<std::uint8_t, 18>> &&
              one_rule<std::atomic<std::uint8_t>> && one_rule<volatile std::uint8_t> &&
              one_rule<std::vector<std::uint8_t>> && one_rule<std::string> &&
              one_rule<std::span<const std::uint8_t>> && one_rule<const std::uint8_t*> &&
              one_rule<std::uint32_t> && one_rule<char16_t> && one_rule<colour> &&
              one_rule<frame_header> && one_rule<float> && one_rule<padded_header> &&
              one_rule<no_fields> && one_rule<std::reference_wrapper<std::vector<std::uint8_t>>>);
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)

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
static_assert(fcs_compute(u8"123456789"sv) == 0xCBF43926u);
// Each byte of any one-byte type is read as its unsigned bits, in constant evaluation too.
static_assert(fcs_compute(std::to_array<std::int8_t>({0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
                                                      0x38, 0x39})) == 0xCBF43926u);
static_assert(fcs_compute(std::to_array<signed char>({-1, -34})) ==
              fcs_compute(std::to_array<std::uint8_t>({0xFF, 0xDE})));
static_assert(fcs_compute(std::to_array({octet{0xFF}, octet{0xDE}})) ==
              fcs_compute(std::to_array<std::uint8_t>({0xFF, 0xDE})));
static_assert(fcs_compute(std::to_array({one_byte{0xFF}, one_byte{0xDE}})) ==
              fcs_compute(std::to_array<std::uint8_t>({0xFF, 0xDE})));
static_assert(fcs_compute({true, false}) == fcs_compute(std::to_array<std::uint8_t>({1, 0})));

// Every overload at every length to 64, each from the same bytes, against the division.
constexpr std::size_t longest = 64;
template <typename Byte>
constexpr std::array<Byte, longest> pattern_as() {
    std::array<Byte, longest> bytes{};
    std::uint32_t state = 1;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<Byte>(state >> 16);
    }
    return bytes;
}
constexpr auto octets = pattern_as<std::uint8_t>();
constexpr auto bytes = pattern_as<std::byte>();
constexpr auto chars = pattern_as<char>();
constexpr auto utf8 = pattern_as<char8_t>();

// Each overload whole, and resumed after its first third.
template <typename Bytes>
constexpr bool overload_gives(std::uint32_t expected, Bytes whole) {
    const std::size_t third = whole.size() / 3;
    return fcs_compute(whole) == expected &&
           fcs_update(fcs_compute(whole.substr(0, third)), whole.substr(third)) == expected;
}

template <typename Byte>
constexpr bool span_gives(std::uint32_t expected, std::span<const Byte> whole) {
    const std::size_t third = whole.size() / 3;
    return fcs_compute(whole) == expected &&
           fcs_update(fcs_compute(whole.first(third)), whole.subspan(third)) == expected;
}

// One assertion an overload, so that each stays within a compiler's budget of evaluation steps.
template <typename Check>
constexpr bool at_every_length(Check overload_gives_expected) {
    for (std::size_t length = 0; length <= longest; ++length) {
        if (!overload_gives_expected(crc32_by_definition(std::span{octets}.first(length)),
                                     length)) {
            return false;
        }
    }
    return true;
}
static_assert(at_every_length([](std::uint32_t expected, std::size_t length) {
    return span_gives(expected, std::span<const std::uint8_t>{octets}.first(length));
}));
static_assert(at_every_length([](std::uint32_t expected, std::size_t length) {
    return span_gives(expected, std::span<const std::byte>{bytes}.first(length));
}));
static_assert(at_every_length([](std::uint32_t expected, std::size_t length) {
    return span_gives(expected, std::span<const char>{chars}.first(length));
}));
static_assert(at_every_length([](std::uint32_t expected, std::size_t length) {
    return span_gives(expected, std::span<const char8_t>{utf8}.first(length));
}));
static_assert(at_every_length([](std::uint32_t expected, std::size_t length) {
    return overload_gives(expected, std::string_view{chars.data(), length});
}));
static_assert(at_every_length([](std::uint32_t expected, std::size_t length) {
    return overload_gives(expected, std::u8string_view{utf8.data(), length});
}));

}  // namespace
