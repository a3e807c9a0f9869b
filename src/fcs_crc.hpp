// fcs_crc: the IEEE 802.3 frame check sequence (CRC-32) computed with a 64-byte nibble table.
// SPDX-License-Identifier: MIT
#pragma once

#if __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "fcs_crc.hpp needs C++20; in C and in older C++, include fcs_crc.h, its pointer forms"
#else

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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
// conventional register. The tests check that this gives what the table gives.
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

// The one body of every C++ form: the definition in a constant evaluation, and at run time
// the table's loop behind fcs_crc.h.
template <typename Byte>
constexpr std::uint32_t update(std::uint32_t value, std::span<const Byte> bytes) noexcept {
    if (std::is_constant_evaluated()) {
        return fold_by_definition(value, bytes);
    }
    return ::fcs_update(value, bytes.data(), bytes.size());
}

template <typename Char>
concept text_character = std::is_same_v<Char, char> || std::is_same_v<Char, char8_t>;

// A string literal and a frame held in a char array are the same type, so neither can be
// counted right for both uses: a char array or pointer names no length of its own.
template <typename Chars>
concept char_array_or_pointer = (std::is_same_v<std::decay_t<Chars>, char*> ||
                                 std::is_same_v<std::decay_t<Chars>, const char*>);
template <typename Chars>
concept char8_array_or_pointer = (std::is_same_v<std::decay_t<Chars>, char8_t*> ||
                                  std::is_same_v<std::decay_t<Chars>, const char8_t*>);

// nullptr, 0 and NULL (an integer in some C++ libraries) would otherwise become a text view
// of a null pointer, read until the process faults.
template <typename Null>
concept null_pointer_constant = std::is_null_pointer_v<Null> || std::is_integral_v<Null>;

// Contiguous containers of char or char8_t other than arrays, whose characters can be read
// as they are: every byte they hold counts.
template <typename Chars>
concept char_container =
    !std::is_array_v<std::remove_reference_t<Chars>> &&
    std::ranges::contiguous_range<const Chars&> && std::ranges::sized_range<const Chars&> &&
    text_character<std::remove_cvref_t<std::ranges::range_reference_t<const Chars&>>> &&
    !std::is_volatile_v<std::remove_reference_t<std::ranges::range_reference_t<const Chars&>>>;

// A view of volatile bytes: device memory, say, which the loops would read in widths and an
// order of their own choosing.
template <typename Bytes>
concept volatile_view =
    (std::ranges::contiguous_range<const Bytes&> &&
     std::is_volatile_v<std::remove_reference_t<std::ranges::range_reference_t<const Bytes&>>>);

template <typename Object>
concept volatile_object = std::is_volatile_v<std::remove_all_extents_t<Object>>;

// An object whose bytes are not the value it holds: a pointer, a view, or what is not
// trivially copyable (a std::vector or std::string holds its characters elsewhere). Its
// address and size would give an FCS of addresses. Incomplete types are let through: the
// conjunction stops before it asks about them what only a complete type can answer.
template <typename Object>
concept complete_object = (!std::is_void_v<Object> && requires { sizeof(Object); });

template <typename Element>
concept address_or_owner = (std::is_pointer_v<Element> || std::is_member_pointer_v<Element> ||
                            std::is_null_pointer_v<Element> ||
                            !std::is_trivially_copyable_v<Element> || std::ranges::view<Element>);

template <typename Object>
concept bytes_are_not_its_value =
    complete_object<Object> && !volatile_object<Object> &&
    address_or_owner<std::remove_cv_t<std::remove_all_extents_t<Object>>>;

// What the pointer-and-count form is given a pointer to, arrays taken as their elements.
template <typename Object>
using element_of = std::remove_cv_t<std::remove_all_extents_t<Object>>;

// An object the other refusals leave to the rules below: complete, not volatile, and
// holding no address of its own.
template <typename Object>
concept plain_object =
    complete_object<Object> && !volatile_object<Object> && !address_or_owner<element_of<Object>>;

template <typename Object>
struct is_reference_wrapper : std::false_type {};
template <typename Object>
struct is_reference_wrapper<std::reference_wrapper<Object>> : std::true_type {};

// A std::reference_wrapper copies as a pointer does, so the rule for pointers misses it.
template <typename Object>
concept reference_wrapper_object =
    plain_object<Object> && is_reference_wrapper<element_of<Object>>::value;

// Integers wider than a byte: a count of them given where bytes are counted covers a part.
template <typename Object>
concept wide_integer_object = plain_object<Object> &&
                              (std::is_integral_v<element_of<Object>> ||
                               std::is_enum_v<element_of<Object>>)&&sizeof(element_of<Object>) > 1;

// Equal floating-point values can differ in bytes (0.0 and -0.0, NaNs), and they are
// counted in elements too.
template <typename Object>
concept floating_object = plain_object<Object> && std::is_floating_point_v<element_of<Object>>;

// A type whose bytes are not all its value: padding, floating-point members or unused bits
// of bit-fields, which two equal objects need not share. An empty type has none at all.
template <typename Object>
concept empty_object = plain_object<Object> && std::is_empty_v<element_of<Object>>;

template <typename Object>
concept object_with_stray_bytes = plain_object<Object> && std::is_class_v<element_of<Object>> &&
                                  !std::is_empty_v<element_of<Object>> &&
                                  !is_reference_wrapper<element_of<Object>>::value &&
                                  !std::has_unique_object_representations_v<element_of<Object>>;

template <typename Element>
concept byte_element = std::is_same_v<Element, std::uint8_t> ||
    std::is_same_v<Element, std::byte> || text_character<Element>;

// A contiguous container or view of anything but bytes or text, which the span forms would
// need to count in bytes.
template <typename Elements>
concept wide_elements =
    std::ranges::contiguous_range<const Elements&> &&
    !byte_element<std::remove_cvref_t<std::ranges::range_reference_t<const Elements&>>> &&
    !std::is_volatile_v<std::remove_reference_t<std::ranges::range_reference_t<const Elements&>>>;

}  // namespace fcs_detail

// The FCS of `bytes`, and its continuation from `value`, the FCS of the bytes before
// them (fcs_update(fcs_compute(a), b) is the FCS of a followed by b), over unsigned bytes,
// std::byte (what std::as_bytes gives) or text, each byte read as unsigned. Usable in
// constant expressions; at run time they are the pointer-and-count functions of fcs_crc.h.
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::span<const std::uint8_t> bytes) noexcept {
    return fcs_detail::update(value, bytes);
}

[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::span<const std::byte> bytes) noexcept {
    return fcs_detail::update(value, bytes);
}

// Text, ordinary or UTF-8: the characters of a string view or string, and no terminating zero.
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::string_view text) noexcept {
    return fcs_detail::update(value, std::span<const char>{text.data(), text.size()});
}

[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::u8string_view text) noexcept {
    return fcs_detail::update(value, std::span<const char8_t>{text.data(), text.size()});
}

// std::vector<char>, std::array<char, N>, std::span<const char>, std::string, and the same
// of char8_t: all their bytes.
template <typename Chars>
requires fcs_detail::char_container<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value, const Chars& chars) noexcept {
    using character = std::remove_cvref_t<std::ranges::range_reference_t<const Chars&>>;
    return fcs_update(value, std::basic_string_view<character>{std::ranges::data(chars),
                                                               std::ranges::size(chars)});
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

[[nodiscard]] constexpr std::uint32_t fcs_compute(std::u8string_view text) noexcept {
    return fcs_update(0, text);
}

template <typename Chars>
requires fcs_detail::char_container<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_compute(const Chars& chars) noexcept {
    return fcs_update(0, chars);
}

// Refused calls. Each is a deleted overload, so that a requires-expression or SFINAE sees
// the call as ill-formed, and a compiler's diagnostic quotes the line of the deleted name:
// the comment there says what to write instead.
// clang-format off

// A char array or pointer would be read either up to its first zero byte, which Ethernet
// frames are full of, or with a literal's terminating zero.
template <typename Chars> requires fcs_detail::char_array_or_pointer<Chars> std::uint32_t
fcs_compute(Chars&&) = delete;  // for text write std::string_view{text}; for bytes std::as_bytes(std::span{frame}), or a pointer and a count
template <typename Chars> requires fcs_detail::char_array_or_pointer<Chars> std::uint32_t
fcs_update(std::uint32_t, Chars&&) = delete;  // for text write std::string_view{text}; for bytes std::as_bytes(std::span{frame}), or a pointer and a count

template <typename Chars> requires fcs_detail::char8_array_or_pointer<Chars> std::uint32_t
fcs_compute(Chars&&) = delete;  // a char8_t array or pointer has no length of its own: write std::u8string_view{text}
template <typename Chars> requires fcs_detail::char8_array_or_pointer<Chars> std::uint32_t
fcs_update(std::uint32_t, Chars&&) = delete;  // a char8_t array or pointer has no length of its own: write std::u8string_view{text}

// The header cannot tell a literal 0 from an int, so an integer is read both ways.
template <typename Null> requires fcs_detail::null_pointer_constant<Null> std::uint32_t
fcs_compute(Null) = delete;  // a null pointer or a count without its bytes: for no bytes write std::span<const std::uint8_t>{}; for a count, pass the pointer too, (data, count)
template <typename Null> requires fcs_detail::null_pointer_constant<Null> std::uint32_t
fcs_update(std::uint32_t, Null) = delete;  // a null pointer or a count without its bytes: for no bytes write std::span<const std::uint8_t>{}; for a count, pass the pointer too, (data, count)

template <typename Elements> requires fcs_detail::wide_elements<Elements> std::uint32_t
fcs_compute(const Elements&) = delete;  // the count is in bytes: pass std::as_bytes(std::span{elements})
template <typename Elements> requires fcs_detail::wide_elements<Elements> std::uint32_t
fcs_update(std::uint32_t, const Elements&) = delete;  // the count is in bytes: pass std::as_bytes(std::span{elements})

template <typename Bytes> requires fcs_detail::volatile_view<Bytes> std::uint32_t
fcs_compute(const Bytes&) = delete;  // volatile bytes: copy them into an ordinary buffer and pass that
template <typename Bytes> requires fcs_detail::volatile_view<Bytes> std::uint32_t
fcs_update(std::uint32_t, const Bytes&) = delete;  // volatile bytes: copy them into an ordinary buffer and pass that

// The pointer-and-count form reads the bytes of the object pointed to; for these they are
// not its value.
template <typename Object> requires fcs_detail::bytes_are_not_its_value<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // its bytes are not its value: pass the container or view itself, or its data() and size()
template <typename Object> requires fcs_detail::bytes_are_not_its_value<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // its bytes are not its value: pass the container or view itself, or its data() and size()

template <typename Object> requires fcs_detail::volatile_object<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // volatile bytes: copy them into an ordinary buffer and pass that
template <typename Object> requires fcs_detail::volatile_object<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // volatile bytes: copy them into an ordinary buffer and pass that

template <typename Object> requires fcs_detail::reference_wrapper_object<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // a std::reference_wrapper holds an address: pass what it refers to, ref.get()
template <typename Object> requires fcs_detail::reference_wrapper_object<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // a std::reference_wrapper holds an address: pass what it refers to, ref.get()

template <typename Object> requires fcs_detail::wide_integer_object<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // the count is in bytes: pass std::as_bytes(std::span{data, count})
template <typename Object> requires fcs_detail::wide_integer_object<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // the count is in bytes: pass std::as_bytes(std::span{data, count})

template <typename Object> requires fcs_detail::floating_object<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // equal floating-point values can differ in bytes (0.0 and -0.0, NaNs), and the count is in bytes: if their bytes are what you mean, pass std::as_bytes(std::span{data, count})
template <typename Object> requires fcs_detail::floating_object<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // equal floating-point values can differ in bytes (0.0 and -0.0, NaNs), and the count is in bytes: if their bytes are what you mean, pass std::as_bytes(std::span{data, count})

template <typename Object> requires fcs_detail::object_with_stray_bytes<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // its bytes are not all its value (padding, floating-point members or unused bits of bit-fields), so equal objects can differ: compute over its members
template <typename Object> requires fcs_detail::object_with_stray_bytes<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // its bytes are not all its value (padding, floating-point members or unused bits of bit-fields), so equal objects can differ: compute over its members

template <typename Object> requires fcs_detail::empty_object<Object> std::uint32_t
fcs_compute(const Object*, std::size_t) = delete;  // an empty type holds no value: there are no bytes to compute over
template <typename Object> requires fcs_detail::empty_object<Object> std::uint32_t
fcs_update(std::uint32_t, const Object*, std::size_t) = delete;  // an empty type holds no value: there are no bytes to compute over

// clang-format on

#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility pop
#endif

#endif
