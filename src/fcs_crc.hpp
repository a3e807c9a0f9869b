// fcs_crc: the IEEE 802.3 frame check sequence (CRC-32) computed with a 64-byte nibble table.
// SPDX-License-Identifier: MIT
#pragma once

#if __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "fcs_crc.hpp needs C++20; in C and in older C++, include fcs_crc.h: a pointer and a count"
#else

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "fcs_crc.h"

// The overloads below are compiled into their callers. Hidden, a shared library that uses them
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
        reg ^= std::bit_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            reg = (reg >> 1) ^ (0xEDB88320u & (0u - (reg & 1u)));
        }
    }
    return ~reg;
}

// The one body of every C++ overload: the definition in a constant evaluation, and at run time
// the table's loop behind fcs_crc.h.
template <typename Byte>
constexpr std::uint32_t update(std::uint32_t value, std::span<const Byte> bytes) noexcept {
    if (std::is_constant_evaluated()) {
        return fold_by_definition(value, bytes);
    }
    return ::fcs_update(value, bytes.data(), bytes.size());
}

// Arrays and pointers of text name no length of their own. A string literal and a frame held in
// a char array are the same type, so no count is right for both; a wide literal ends in a wide
// zero that its bytes would take in. Volatile ones are refused as volatile.
template <typename Chars, typename Char>
concept array_of = std::is_array_v<std::remove_reference_t<Chars>> &&
    std::is_same_v<std::remove_const_t<std::remove_extent_t<std::remove_reference_t<Chars>>>, Char>;
template <typename Chars, typename Char>
concept pointer_to = std::is_pointer_v<std::remove_cvref_t<Chars>> &&
    std::is_same_v<std::remove_const_t<std::remove_pointer_t<std::remove_cvref_t<Chars>>>, Char>;

template <typename Chars>
concept char_array = array_of<Chars, char>;
template <typename Chars>
concept char_pointer = pointer_to<Chars, char>;
// UTF-8 text is a type of its own only where the language has char8_t: -fno-char8_t makes u8
// literals arrays of char, which the char overloads take.
#if defined(__cpp_char8_t)
template <typename Chars>
concept char8_array = array_of<Chars, char8_t>;
template <typename Chars>
concept char8_pointer = pointer_to<Chars, char8_t>;
#else
template <typename Chars>
concept char8_array = false;
template <typename Chars>
concept char8_pointer = false;
#endif
template <typename Chars>
concept wide_char_array =
    array_of<Chars, wchar_t> || array_of<Chars, char16_t> || array_of<Chars, char32_t>;
template <typename Chars>
concept wide_char_pointer =
    pointer_to<Chars, wchar_t> || pointer_to<Chars, char16_t> || pointer_to<Chars, char32_t>;
template <typename Chars>
concept text_array = char_array<Chars> || char8_array<Chars> || wide_char_array<Chars>;

// Any other pointer on its own: nothing says how many bytes it points to. An array is not one
// here; it names its length.
template <typename Pointer>
concept pointer_without_count =
    std::is_pointer_v<std::remove_cvref_t<Pointer>> && !char_pointer<Pointer> &&
    !char8_pointer<Pointer> && !wide_char_pointer<Pointer>;

// nullptr would otherwise become a text view of a null pointer, read until the process faults.
template <typename Null>
concept null_pointer = std::is_null_pointer_v<Null>;

// An integer, a std::byte or another enum given where bytes go: 0 and NULL (an integer in
// some C++ libraries) meant as no bytes, a count without its bytes, or one value meant as its
// bytes or as the byte it holds. The header cannot tell which.
template <typename Value>
concept lone_value = std::is_integral_v<Value> || std::is_enum_v<Value>;

// A range whose elements are bits handed out through proxies, std::vector<bool>'s: there are
// no bytes of it to read.
template <typename Bits>
concept packed_bits =
    std::ranges::range<const Bits&> && std::is_same_v < std::ranges::range_value_t<const Bits&>,
bool > &&!std::is_reference_v<std::ranges::range_reference_t<const Bits&>>;

// Elements in pieces (std::deque) or made on the fly (a transforming view): the loops read one
// run of memory.
template <typename Elements>
concept not_contiguous =
    std::ranges::range<const Elements&> && !std::ranges::contiguous_range<const Elements&> &&
    !packed_bits<Elements>;

// A container or view names its own count; one given beside it is a slip, or meant to take
// a part. An array is not one here: it decays to the pointer that a count goes with.
template <typename Elements>
concept range_with_count =
    std::ranges::range<const Elements&> && !std::is_array_v<std::remove_reference_t<Elements>>;

// Two iterators or pointers of one type, the ends of a run.
template <typename Iterator>
concept iterator_pair = std::input_or_output_iterator<std::remove_cvref_t<Iterator>>;

// An iterator that is not a pointer, which no pointer-and-count overload takes.
template <typename Iterator>
concept iterator_not_pointer = std::input_or_output_iterator<std::remove_cvref_t<Iterator>> &&
    !std::is_pointer_v<std::remove_cvref_t<Iterator>>;

// What only an empty braced list converts to: as a std::initializer_list's elements, {} takes
// it with no conversion at all, before the spans and views it would reach by construction,
// among which it could not choose. No value converts to it.
struct no_bytes {
    no_bytes() = delete;
};

// The one rule of what the overloads read, through a pointer with a count and in a container,
// view, array or braced list alike (docs/design.md, "What the C++ overloads take"): elements
// that are one byte whose bits are all its value, since a count of them is a count of bytes and
// each is read as its unsigned bits, as C reads it; and through a pointer, void or an
// incomplete type, where only bytes can be meant. Every other element is refused, with the
// first of these reasons that is true of it: volatile or atomic; bytes that are not its value
// (an address, or a value held elsewhere); a std::reference_wrapper; floating point; bytes not
// all its value (padding); no value at all; and otherwise wider than a byte.
template <typename Element>
concept complete_object = (!std::is_void_v<Element> && requires { sizeof(Element); });

template <typename Element>
concept one_byte_value = sizeof(Element) == 1 && !std::is_volatile_v<Element> &&
                         std::has_unique_object_representations_v<std::remove_cv_t<Element>>;

// What the pointer-and-count overload reads through a pointer to Object: an array or std::array
// taken as its elements, at any depth, since its count is theirs.
template <typename Object>
struct element {
    using type = Object;
};
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays): the arrays a caller points to
template <typename Object, std::size_t Length>
struct element<Object[Length]> : element<std::remove_cv_t<Object>> {};
template <typename Object>
struct element<Object[]> : element<std::remove_cv_t<Object>> {};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)
template <typename Object, std::size_t Length>
struct element<std::array<Object, Length>> : element<std::remove_cv_t<Object>> {};
template <typename Object>
using element_of = typename element<std::remove_cv_t<Object>>::type;

template <typename Object>
struct is_atomic : std::false_type {};
template <typename Object>
struct is_atomic<std::atomic<Object>> : std::true_type {};

// Volatile or atomic objects, device memory or shared state, which the loops would read in
// widths and an order of their own choosing; void and incomplete types too, when volatile.
template <typename Object>
concept volatile_object =
    std::is_volatile_v<std::remove_all_extents_t<Object>> || is_atomic<element_of<Object>>::value;

// An object whose bytes are not the value it holds: a pointer, a view, or what is not
// trivially copyable (a std::vector or std::string holds its characters elsewhere). Its
// address and size would give an FCS of addresses.
template <typename Element>
concept address_or_owner = (std::is_pointer_v<Element> || std::is_member_pointer_v<Element> ||
                            std::is_null_pointer_v<Element> ||
                            !std::is_trivially_copyable_v<Element> || std::ranges::view<Element>);

template <typename Object>
concept bytes_are_not_its_value = complete_object<element_of<Object>> && !volatile_object<Object> &&
                                  address_or_owner<element_of<Object>>;

// An object the refusals above leave to the rule: complete, not volatile, and holding no
// address of its own.
template <typename Object>
concept plain_object = complete_object<element_of<Object>> && !volatile_object<Object> &&
                       !address_or_owner<element_of<Object>>;

template <typename Object>
struct is_reference_wrapper : std::false_type {};
template <typename Object>
struct is_reference_wrapper<std::reference_wrapper<Object>> : std::true_type {};

// A std::reference_wrapper copies as a pointer does, so the rule for pointers misses it.
template <typename Object>
concept reference_wrapper_object =
    plain_object<Object> && is_reference_wrapper<element_of<Object>>::value;

// Equal floating-point values can differ in bytes (0.0 and -0.0, NaNs).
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

// The rest of what the rule refuses: wider integers and enums, structs without padding, and
// arrays of anything, whose count could be of objects or of bytes (an array of one one-byte
// object is one byte). An integer may also hold one byte's value, as getchar's int does.
template <typename Object>
concept wider_than_a_byte = plain_object<Object> && !one_byte_value<std::remove_cv_t<Object>> &&
                            !reference_wrapper_object<Object> && !floating_object<Object> &&
                            !empty_object<Object> && !object_with_stray_bytes<Object>;
template <typename Object>
concept holds_integers = std::is_integral_v<element_of<Object>>;

template <typename Object>
struct is_std_array : std::false_type {};
template <typename Object, std::size_t Length>
struct is_std_array<std::array<Object, Length>> : std::true_type {};
template <typename Object>
concept array_object = std::is_array_v<Object> || is_std_array<std::remove_cv_t<Object>>::value;

// Containers, views and arrays given as bytes, by the rule over their elements.
template <typename Elements>
concept elements_in_memory = std::ranges::contiguous_range<const Elements&> &&
    std::ranges::sized_range<const Elements&> && !text_array<Elements>;
template <typename Elements>
using element_in = std::remove_reference_t<std::ranges::range_reference_t<const Elements&>>;

template <typename Bytes>
concept byte_range = elements_in_memory<Bytes> && one_byte_value<element_in<Bytes>>;

// A braced list of numbers is a list of int, wider than a byte; one of bytes is its bytes.
template <typename Value>
concept list_of_non_bytes = (std::is_integral_v<Value> ||
                             std::is_enum_v<Value>)&&!one_byte_value<Value>;

// Objects pointed to, by the rule. Through a pointer to a pointer or to a container or view, the
// bytes meant are those it points to or holds; through a pointer to arrays, a count may be of
// the arrays, of their elements, which start at &(*data)[0], or of bytes, and of arrays of
// bytes a count of their elements is one of bytes.
template <typename Object>
concept pointer_object =
    bytes_are_not_its_value<Object> && std::is_pointer_v<std::remove_cv_t<Object>>;
template <typename Object>
concept range_object =
    bytes_are_not_its_value<Object> && !array_object<Object> &&
    !std::is_pointer_v<std::remove_cv_t<Object>> && std::ranges::range<const Object&>;
template <typename Object>
concept other_address_or_owner =
    bytes_are_not_its_value<Object> && !pointer_object<Object> && !range_object<Object>;
template <typename Object>
concept one_reference_wrapper = reference_wrapper_object<Object> && !array_object<Object>;
template <typename Object>
concept array_of_reference_wrappers = reference_wrapper_object<Object> && array_object<Object>;
template <typename Object>
concept floating_element = floating_object<Object> && !array_object<Object>;
template <typename Object>
concept floating_array = floating_object<Object> && array_object<Object>;
template <typename Object>
concept wider_integer =
    wider_than_a_byte<Object> && !array_object<Object> && holds_integers<Object>;
template <typename Object>
concept wider_non_integer = wider_than_a_byte<Object> && !wider_integer<Object>;
template <typename Object>
concept wider_element =
    wider_than_a_byte<Object> && !array_object<Object> && !holds_integers<Object>;
template <typename Object>
concept byte_array =
    wider_than_a_byte<Object> && array_object<Object> && one_byte_value<element_of<Object>>;
template <typename Object>
concept array_of_wider_integers =
    wider_than_a_byte<Object> && array_object<Object> && !one_byte_value<element_of<Object>> &&
    holds_integers<Object>;
template <typename Object>
concept array_of_wider_elements =
    wider_than_a_byte<Object> && array_object<Object> && !one_byte_value<element_of<Object>> &&
    !holds_integers<Object>;

// What a refused call's diagnostic shows g++'s reader: the words to write instead, carried
// as a parameter's type into the first line, which prints the deleted function's signature.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays): a literal's characters, as g++ prints them
template <std::size_t Length>
struct words {
    char text[Length]{};
    // Implicit, so that a literal is a template argument of this type as it stands.
    // cppcheck-suppress noExplicitConstructor
    consteval words(const char (&literal)[Length]) noexcept {
        for (std::size_t index = 0; index < Length; ++index) {
            text[index] = literal[index];
        }
    }
};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)
template <words Advice>
struct write_instead {};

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

#if defined(__cpp_char8_t)
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::u8string_view text) noexcept {
    return fcs_detail::update(value, std::span<const char8_t>{text.data(), text.size()});
}
#endif

// Any container, view or array of one-byte values but text arrays: std::vector<char>,
// std::array<std::int8_t, N>, std::span<const bool>, std::string, a std::u8string and the like.
template <typename Bytes>
requires fcs_detail::byte_range<Bytes>
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value, const Bytes& bytes) noexcept {
    using element = std::remove_cvref_t<std::ranges::range_reference_t<const Bytes&>>;
    return fcs_detail::update(
        value, std::span<const element>{std::ranges::data(bytes), std::ranges::size(bytes)});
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

#if defined(__cpp_char8_t)
[[nodiscard]] constexpr std::uint32_t fcs_compute(std::u8string_view text) noexcept {
    return fcs_update(0, text);
}
#endif

// A braced list, or an initializer_list, of one-byte values: its bytes.
template <typename Byte>
requires fcs_detail::one_byte_value<Byte>
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::initializer_list<Byte> bytes) noexcept {
    return fcs_detail::update(value, std::span<const Byte>{bytes.begin(), bytes.size()});
}

template <typename Byte>
requires fcs_detail::one_byte_value<Byte>
[[nodiscard]] constexpr std::uint32_t fcs_compute(std::initializer_list<Byte> bytes) noexcept {
    return fcs_update(0, bytes);
}

template <typename Bytes>
requires fcs_detail::byte_range<Bytes>
[[nodiscard]] constexpr std::uint32_t fcs_compute(const Bytes& bytes) noexcept {
    return fcs_update(0, bytes);
}

// Refused calls, each declared by FCS_CRC_REFUSED(advice, name, parameters...), so that the
// call is ill-formed where a requires-expression or SFINAE asks, and the error's own first line
// says what to write instead, even where a tool shows no more of it: clang prints an
// unavailable function's message there, and g++ a deleted function's signature, into which the
// advice goes as a parameter's type. FCS_CRC_REFUSED_BYTES(kind, advice, parameter) refuses a
// kind of bytes argument, of type Bytes, in fcs_compute and fcs_update alike, and
// FCS_CRC_REFUSED_POINTER(kind, advice) a kind of object pointed to in their pointer-and-count
// overloads. Each advice is one macro of the opening of the call refused, "fcs_compute(" or
// "fcs_update(value, ", so that a spelling in it is right for that function.
// NOLINTBEGIN(cppcoreguidelines-macro-usage): attributes and string literals need the preprocessor
#if defined(__clang__)
#define FCS_CRC_REFUSED(advice, name, ...) \
    __attribute__((__unavailable__(advice))) std::uint32_t name(__VA_ARGS__)
#else
#define FCS_CRC_REFUSED(advice, name, ...) \
    std::uint32_t name(__VA_ARGS__, fcs_detail::write_instead<advice> = {}) = delete
#endif
#define FCS_CRC_REFUSED_WHERE(condition, advice, parameter)                                     \
    template <typename Bytes>                                                                   \
    requires condition FCS_CRC_REFUSED(advice("fcs_compute("), fcs_compute, parameter);         \
    template <typename Bytes>                                                                   \
    requires condition FCS_CRC_REFUSED(advice("fcs_update(value, "), fcs_update, std::uint32_t, \
                                       parameter)
#define FCS_CRC_REFUSED_BYTES(kind, advice, parameter) \
    FCS_CRC_REFUSED_WHERE(fcs_detail::kind<Bytes>, advice, parameter)
#define FCS_CRC_REFUSED_RANGE(kind, advice)                                  \
    FCS_CRC_REFUSED_WHERE((fcs_detail::elements_in_memory<Bytes> &&          \
                           fcs_detail::kind<fcs_detail::element_in<Bytes>>), \
                          advice, const Bytes&)
#define FCS_CRC_REFUSED_POINTER(kind, advice)                                                   \
    template <typename Object>                                                                  \
    requires fcs_detail::kind<Object> FCS_CRC_REFUSED(advice("fcs_compute("), fcs_compute,      \
                                                      const Object*, std::size_t);              \
    template <typename Object>                                                                  \
    requires fcs_detail::kind<Object> FCS_CRC_REFUSED(advice("fcs_update(value, "), fcs_update, \
                                                      std::uint32_t, const Object*, std::size_t)

// The words of each refusal: why, then the spelling of each thing the call could have meant,
// between backquotes, in names that stand for what the call was given: data and count for a
// pointer and its count, bytes for a count of bytes, text, elements (a container, view or
// array), value, v (a value) and first and last.
// Text in an array: up to its first zero, as a view of it reads it, or all its elements; through
// a pointer, up to a zero or a count.
#define FCS_CRC_TEXT_ARRAY(kind, view, all)                                             \
    "a " kind " array has no length of its own: for text ending in a zero write `" view \
    "`; "                                                                               \
    "for all its elements `" all "`"
#define FCS_CRC_TEXT_POINTER(kind, view, counted)                                         \
    "a " kind " pointer has no length of its own: for text ending in a zero write `" view \
    "`; "                                                                                 \
    "for count " counted
#define FCS_CRC_CHAR_ARRAY(call) \
    FCS_CRC_TEXT_ARRAY("char", "std::string_view{text}", "std::span{text}")
#define FCS_CRC_CHAR_POINTER(call) \
    FCS_CRC_TEXT_POINTER("char", "std::string_view{text}", "bytes `" call "text, count)`")
#define FCS_CRC_UTF8_ARRAY(call) \
    FCS_CRC_TEXT_ARRAY("char8_t", "std::u8string_view{text}", "std::span{text}")
#define FCS_CRC_UTF8_POINTER(call) \
    FCS_CRC_TEXT_POINTER("char8_t", "std::u8string_view{text}", "bytes `" call "text, count)`")
#define FCS_CRC_WIDE_VIEW "std::as_bytes(std::span{std::basic_string_view{text}})"
#define FCS_CRC_WIDE_ARRAY(call) \
    FCS_CRC_TEXT_ARRAY("wide character", FCS_CRC_WIDE_VIEW, "std::as_bytes(std::span{text})")
#define FCS_CRC_WIDE_POINTER(call)                            \
    FCS_CRC_TEXT_POINTER("wide character", FCS_CRC_WIDE_VIEW, \
                         "characters `std::as_bytes(std::span(text, count))`")
#define FCS_CRC_NONE "for none write `std::span<const std::uint8_t>{}`"
#define FCS_CRC_NULL_POINTER(call) "a null pointer holds no bytes: " FCS_CRC_NONE
#define FCS_CRC_LONE_VALUE(call)                                                                  \
    "a value on its own is not bytes: " FCS_CRC_NONE                                              \
    "; for a count, give the bytes before it, `" call                                             \
    "data, count)`; for the bytes of a value v, `std::as_bytes(std::span(&v, 1))`; for the byte " \
    "it "                                                                                         \
    "holds, `{static_cast<std::uint8_t>(v)}`"
#define FCS_CRC_POINTER_WITHOUT_COUNT(call) \
    "a pointer alone has no count: write `" call "data, count)`, or pass a span of the bytes"
#define FCS_CRC_BRACED_LIST(call)                                                                  \
    "the elements of the list are wider than a byte (a braced list of numbers is a list of int): " \
    "write `std::to_array<std::uint8_t>({...})`"
#define FCS_CRC_VOLATILE(call) \
    "volatile or atomic bytes: copy them into an ordinary buffer and pass that"
#define FCS_CRC_ADDRESSES_WORDS                                                                   \
    "(a pointer or view holds an address, and what is not trivially copyable may hold its value " \
    "elsewhere)"
#define FCS_CRC_RANGE_OF_ADDRESSES(call)                                      \
    "the bytes of its elements are not their values " FCS_CRC_ADDRESSES_WORDS \
    ": compute over each in turn"
#define FCS_CRC_REFERENCE_WRAPPERS(call) \
    "std::reference_wrappers hold addresses: compute over what each refers to in turn"
#define FCS_CRC_FLOATING_WORDS                                                                  \
    "equal floating-point values can differ in bytes (0.0 and -0.0, NaNs): if their bytes are " \
    "what you mean, "
#define FCS_CRC_ELEMENTS_BYTES "`std::as_bytes(std::span{elements})`"
#define FCS_CRC_RANGE_OF_FLOATING(call) FCS_CRC_FLOATING_WORDS "pass " FCS_CRC_ELEMENTS_BYTES
#define FCS_CRC_STRAY_WORDS "(padding, floating-point members or unused bits of bit-fields)"
#define FCS_CRC_RANGE_WITH_STRAY_BYTES(call)                                 \
    "the bytes of its elements are not all their value " FCS_CRC_STRAY_WORDS \
    ", so equal "                                                            \
    "elements can differ: compute over their members"
#define FCS_CRC_EMPTY(call) "an empty type holds no value: there are no bytes to compute over"
#define FCS_CRC_WIDER_ELEMENTS \
    "its elements are wider than a byte: for their bytes pass " FCS_CRC_ELEMENTS_BYTES
#define FCS_CRC_RANGE_OF_WIDER_INTEGERS(call) \
    FCS_CRC_WIDER_ELEMENTS                    \
    "; for the byte each holds, "             \
    "`std::vector<std::uint8_t>(std::begin(elements), std::end(elements))`"
#define FCS_CRC_RANGE_OF_WIDER_OBJECTS(call) FCS_CRC_WIDER_ELEMENTS
#define FCS_CRC_PACKED_BITS(call)                                           \
    "std::vector<bool> holds bits, not bytes: put the bytes you mean in a " \
    "std::vector<std::uint8_t> and pass that"
#define FCS_CRC_NOT_CONTIGUOUS(call)                                                \
    "the elements are not contiguous: pass a copy, `std::vector(elements.begin(), " \
    "elements.end())`"
#define FCS_CRC_RANGE_WITH_COUNT(call)                                  \
    "a container or view has a count of its own: pass it alone, `" call \
    "elements)`, or a part of it, `" call "std::span{elements}.first(count))`"
#define FCS_CRC_ITERATOR_PAIR(call) "a pair of iterators: write `" call "std::span(first, last))`"
#define FCS_CRC_ITERATOR_WITH_COUNT(call)                                                 \
    "an iterator is not a pointer: for count elements from a contiguous one write `" call \
    "std::span(iterator, count))`; copy the elements of any other into a buffer"
#define FCS_CRC_EMPTY_BRACES                             \
    "an empty braced list names no bytes: " FCS_CRC_NONE \
    " (the FCS of none is 0, and "                       \
    "continued from a value it is that value); or an argument is missing"
#define FCS_CRC_POINTER_TO_POINTER(call)                                                   \
    "the bytes of a pointer are an address: for count bytes where it points, write `" call \
    "*data, count)`; for several pointers, compute over each in turn"
#define FCS_CRC_POINTER_TO_RANGE(call)                                                        \
    "the bytes of a container or view are not its elements: for the one it points to, write " \
    "`" call "*data)`; for several, compute over each in turn"
#define FCS_CRC_NOT_ITS_VALUE(call)                        \
    "its bytes are not its value " FCS_CRC_ADDRESSES_WORDS \
    ": compute over what it holds, "                       \
    "member by member or element by element"
#define FCS_CRC_REFERENCE_WRAPPER(call)                                                         \
    "a std::reference_wrapper holds an address: for the one it points to, pass what it refers " \
    "to, `" call "data->get())`; for several, compute over each in turn"
// Each reading of a count, spelled right: of the objects pointed to, of the elements of the
// arrays pointed to, of bytes, and of bytes held one to an integer.
#define FCS_CRC_OF_OBJECTS(call, objects) \
    "for " objects " write `" call "std::as_bytes(std::span(data, count)))`"
#define FCS_CRC_OF_ARRAY_ELEMENTS(call) \
    "; for their elements `" call "std::as_bytes(std::span(&(*data)[0], count)))`"
#define FCS_CRC_OF_BYTES(call) "; for bytes `" call "static_cast<const void*>(data), bytes)`"
#define FCS_CRC_OF_HELD_BYTES(call, range) \
    "; for the byte each holds, `" call "std::vector<std::uint8_t>(" range "))`"
#define FCS_CRC_HOLDING_A_BYTE ", and each element could hold a byte"
#define FCS_CRC_ELEMENTS_OR_BYTES(call)                                                 \
    "the count could be of elements or of bytes: " FCS_CRC_OF_OBJECTS(call, "elements") \
        FCS_CRC_OF_BYTES(call)
#define FCS_CRC_INTEGERS_OR_BYTES(call)                                                          \
    "the count could be of elements or of bytes" FCS_CRC_HOLDING_A_BYTE ": " FCS_CRC_OF_OBJECTS( \
        call, "elements") FCS_CRC_OF_BYTES(call) FCS_CRC_OF_HELD_BYTES(call, "data, data + count")
#define FCS_CRC_ARRAYS_OR_BYTES(call)                                               \
    "the count could be of arrays or of bytes: " FCS_CRC_OF_OBJECTS(call, "arrays") \
        FCS_CRC_OF_BYTES(call)
#define FCS_CRC_ARRAYS_ELEMENTS_OR_BYTES(call)                                          \
    "the count could be of arrays, of their elements or of bytes: " FCS_CRC_OF_OBJECTS( \
        call, "arrays") FCS_CRC_OF_ARRAY_ELEMENTS(call) FCS_CRC_OF_BYTES(call)
#define FCS_CRC_ARRAYS_INTEGERS_OR_BYTES(call)                                                     \
    "the count could be of arrays, of their elements or of bytes" FCS_CRC_HOLDING_A_BYTE           \
    ": " FCS_CRC_OF_OBJECTS(call, "arrays") FCS_CRC_OF_ARRAY_ELEMENTS(call) FCS_CRC_OF_BYTES(call) \
        FCS_CRC_OF_HELD_BYTES(call, "&(*data)[0], &(*data)[0] + count")
#define FCS_CRC_FLOATING(call) \
    FCS_CRC_FLOATING_WORDS FCS_CRC_OF_OBJECTS(call, "elements") FCS_CRC_OF_BYTES(call)
#define FCS_CRC_FLOATING_ARRAY(call)                                                          \
    FCS_CRC_FLOATING_WORDS FCS_CRC_OF_OBJECTS(call, "arrays") FCS_CRC_OF_ARRAY_ELEMENTS(call) \
        FCS_CRC_OF_BYTES(call)
#define FCS_CRC_STRAY_BYTES(call)                          \
    "its bytes are not all its value " FCS_CRC_STRAY_WORDS \
    ", so equal objects "                                  \
    "can differ: compute over its members"
#define FCS_CRC_VALUE_FIRST \
    "the value comes first: `fcs_update(value, data, count)`, or `fcs_update(value, elements)`"
#define FCS_CRC_BYTES_BEFORE_COUNT(call) "the bytes come before their count: `" call "data, count)`"
// NOLINTEND(cppcoreguidelines-macro-usage)

// clang-format off
FCS_CRC_REFUSED_BYTES(char_array, FCS_CRC_CHAR_ARRAY, Bytes&&);
FCS_CRC_REFUSED_BYTES(char_pointer, FCS_CRC_CHAR_POINTER, Bytes&&);
FCS_CRC_REFUSED_BYTES(char8_array, FCS_CRC_UTF8_ARRAY, Bytes&&);
FCS_CRC_REFUSED_BYTES(char8_pointer, FCS_CRC_UTF8_POINTER, Bytes&&);
FCS_CRC_REFUSED_BYTES(wide_char_array, FCS_CRC_WIDE_ARRAY, Bytes&&);
FCS_CRC_REFUSED_BYTES(wide_char_pointer, FCS_CRC_WIDE_POINTER, Bytes&&);
FCS_CRC_REFUSED_BYTES(null_pointer, FCS_CRC_NULL_POINTER, Bytes);
FCS_CRC_REFUSED_BYTES(lone_value, FCS_CRC_LONE_VALUE, Bytes);
FCS_CRC_REFUSED_BYTES(pointer_without_count, FCS_CRC_POINTER_WITHOUT_COUNT, Bytes&&);
FCS_CRC_REFUSED_BYTES(list_of_non_bytes, FCS_CRC_BRACED_LIST, std::initializer_list<Bytes>);
FCS_CRC_REFUSED_BYTES(packed_bits, FCS_CRC_PACKED_BITS, const Bytes&);
FCS_CRC_REFUSED_BYTES(not_contiguous, FCS_CRC_NOT_CONTIGUOUS, const Bytes&);

// Containers, views and arrays, by the rule over their elements.
FCS_CRC_REFUSED_RANGE(volatile_object, FCS_CRC_VOLATILE);
FCS_CRC_REFUSED_RANGE(bytes_are_not_its_value, FCS_CRC_RANGE_OF_ADDRESSES);
FCS_CRC_REFUSED_RANGE(reference_wrapper_object, FCS_CRC_REFERENCE_WRAPPERS);
FCS_CRC_REFUSED_RANGE(floating_object, FCS_CRC_RANGE_OF_FLOATING);
FCS_CRC_REFUSED_RANGE(object_with_stray_bytes, FCS_CRC_RANGE_WITH_STRAY_BYTES);
FCS_CRC_REFUSED_RANGE(empty_object, FCS_CRC_EMPTY);
FCS_CRC_REFUSED_RANGE(wider_integer, FCS_CRC_RANGE_OF_WIDER_INTEGERS);
FCS_CRC_REFUSED_RANGE(wider_non_integer, FCS_CRC_RANGE_OF_WIDER_OBJECTS);

template <typename Bytes, typename Count> requires fcs_detail::range_with_count<Bytes> && fcs_detail::lone_value<Count>
FCS_CRC_REFUSED(FCS_CRC_RANGE_WITH_COUNT("fcs_compute("), fcs_compute, const Bytes&, Count);
template <typename Bytes, typename Count> requires fcs_detail::range_with_count<Bytes> && fcs_detail::lone_value<Count>
FCS_CRC_REFUSED(FCS_CRC_RANGE_WITH_COUNT("fcs_update(value, "), fcs_update, std::uint32_t, const Bytes&, Count);
template <typename Iterator> requires fcs_detail::iterator_pair<Iterator>
FCS_CRC_REFUSED(FCS_CRC_ITERATOR_PAIR("fcs_compute("), fcs_compute, Iterator, Iterator);
template <typename Iterator> requires fcs_detail::iterator_pair<Iterator>
FCS_CRC_REFUSED(FCS_CRC_ITERATOR_PAIR("fcs_update(value, "), fcs_update, std::uint32_t, Iterator, Iterator);
template <typename Iterator, typename Count> requires fcs_detail::iterator_not_pointer<Iterator> && fcs_detail::lone_value<Count>
FCS_CRC_REFUSED(FCS_CRC_ITERATOR_WITH_COUNT("fcs_compute("), fcs_compute, Iterator, Count);
template <typename Iterator, typename Count> requires fcs_detail::iterator_not_pointer<Iterator> && fcs_detail::lone_value<Count>
FCS_CRC_REFUSED(FCS_CRC_ITERATOR_WITH_COUNT("fcs_update(value, "), fcs_update, std::uint32_t, Iterator, Count);
FCS_CRC_REFUSED(FCS_CRC_EMPTY_BRACES, fcs_compute, std::initializer_list<fcs_detail::no_bytes>);
FCS_CRC_REFUSED(FCS_CRC_EMPTY_BRACES, fcs_update, std::uint32_t, std::initializer_list<fcs_detail::no_bytes>);

// The pointer-and-count overloads, by the rule over the objects pointed to.
FCS_CRC_REFUSED_POINTER(volatile_object, FCS_CRC_VOLATILE);
FCS_CRC_REFUSED_POINTER(pointer_object, FCS_CRC_POINTER_TO_POINTER);
FCS_CRC_REFUSED_POINTER(range_object, FCS_CRC_POINTER_TO_RANGE);
FCS_CRC_REFUSED_POINTER(other_address_or_owner, FCS_CRC_NOT_ITS_VALUE);
FCS_CRC_REFUSED_POINTER(one_reference_wrapper, FCS_CRC_REFERENCE_WRAPPER);
FCS_CRC_REFUSED_POINTER(array_of_reference_wrappers, FCS_CRC_REFERENCE_WRAPPERS);
FCS_CRC_REFUSED_POINTER(floating_element, FCS_CRC_FLOATING);
FCS_CRC_REFUSED_POINTER(floating_array, FCS_CRC_FLOATING_ARRAY);
FCS_CRC_REFUSED_POINTER(object_with_stray_bytes, FCS_CRC_STRAY_BYTES);
FCS_CRC_REFUSED_POINTER(empty_object, FCS_CRC_EMPTY);
FCS_CRC_REFUSED_POINTER(wider_integer, FCS_CRC_INTEGERS_OR_BYTES);
FCS_CRC_REFUSED_POINTER(wider_element, FCS_CRC_ELEMENTS_OR_BYTES);
FCS_CRC_REFUSED_POINTER(byte_array, FCS_CRC_ARRAYS_OR_BYTES);
FCS_CRC_REFUSED_POINTER(array_of_wider_integers, FCS_CRC_ARRAYS_INTEGERS_OR_BYTES);
FCS_CRC_REFUSED_POINTER(array_of_wider_elements, FCS_CRC_ARRAYS_ELEMENTS_OR_BYTES);

// Arguments out of order.
template <typename Pointer, typename Count> requires fcs_detail::pointer_without_count<Pointer> && fcs_detail::lone_value<Count>
FCS_CRC_REFUSED(FCS_CRC_VALUE_FIRST, fcs_update, Pointer&&, Count);
template <typename Pointer, typename Count, typename Value> requires fcs_detail::pointer_without_count<Pointer> && fcs_detail::lone_value<Count> && fcs_detail::lone_value<Value>
FCS_CRC_REFUSED(FCS_CRC_VALUE_FIRST, fcs_update, Pointer&&, Count, Value);
template <typename Bytes, typename Value> requires std::ranges::range<const Bytes&> && fcs_detail::lone_value<Value>
FCS_CRC_REFUSED(FCS_CRC_VALUE_FIRST, fcs_update, const Bytes&, Value);
template <typename Count, typename Pointer> requires fcs_detail::lone_value<Count> && fcs_detail::pointer_without_count<Pointer>
FCS_CRC_REFUSED(FCS_CRC_BYTES_BEFORE_COUNT("fcs_compute("), fcs_compute, Count, Pointer&&);
template <typename Count, typename Pointer> requires fcs_detail::lone_value<Count> && fcs_detail::pointer_without_count<Pointer>
FCS_CRC_REFUSED(FCS_CRC_BYTES_BEFORE_COUNT("fcs_update(value, "), fcs_update, std::uint32_t, Count, Pointer&&);
// clang-format on

#undef FCS_CRC_ADDRESSES_WORDS
#undef FCS_CRC_ARRAYS_ELEMENTS_OR_BYTES
#undef FCS_CRC_ARRAYS_INTEGERS_OR_BYTES
#undef FCS_CRC_ARRAYS_OR_BYTES
#undef FCS_CRC_BRACED_LIST
#undef FCS_CRC_BYTES_BEFORE_COUNT
#undef FCS_CRC_CHAR_ARRAY
#undef FCS_CRC_CHAR_POINTER
#undef FCS_CRC_ELEMENTS_BYTES
#undef FCS_CRC_ELEMENTS_OR_BYTES
#undef FCS_CRC_EMPTY
#undef FCS_CRC_EMPTY_BRACES
#undef FCS_CRC_FLOATING
#undef FCS_CRC_FLOATING_ARRAY
#undef FCS_CRC_FLOATING_WORDS
#undef FCS_CRC_HOLDING_A_BYTE
#undef FCS_CRC_INTEGERS_OR_BYTES
#undef FCS_CRC_ITERATOR_PAIR
#undef FCS_CRC_ITERATOR_WITH_COUNT
#undef FCS_CRC_LONE_VALUE
#undef FCS_CRC_NONE
#undef FCS_CRC_NOT_CONTIGUOUS
#undef FCS_CRC_NOT_ITS_VALUE
#undef FCS_CRC_NULL_POINTER
#undef FCS_CRC_OF_ARRAY_ELEMENTS
#undef FCS_CRC_OF_BYTES
#undef FCS_CRC_OF_HELD_BYTES
#undef FCS_CRC_OF_OBJECTS
#undef FCS_CRC_PACKED_BITS
#undef FCS_CRC_POINTER_TO_POINTER
#undef FCS_CRC_POINTER_TO_RANGE
#undef FCS_CRC_POINTER_WITHOUT_COUNT
#undef FCS_CRC_RANGE_OF_ADDRESSES
#undef FCS_CRC_RANGE_OF_FLOATING
#undef FCS_CRC_RANGE_OF_WIDER_INTEGERS
#undef FCS_CRC_RANGE_OF_WIDER_OBJECTS
#undef FCS_CRC_RANGE_WITH_COUNT
#undef FCS_CRC_RANGE_WITH_STRAY_BYTES
#undef FCS_CRC_REFERENCE_WRAPPER
#undef FCS_CRC_REFERENCE_WRAPPERS
#undef FCS_CRC_REFUSED
#undef FCS_CRC_REFUSED_BYTES
#undef FCS_CRC_REFUSED_RANGE
#undef FCS_CRC_REFUSED_WHERE
#undef FCS_CRC_REFUSED_POINTER
#undef FCS_CRC_STRAY_BYTES
#undef FCS_CRC_STRAY_WORDS
#undef FCS_CRC_TEXT_ARRAY
#undef FCS_CRC_TEXT_POINTER
#undef FCS_CRC_UTF8_ARRAY
#undef FCS_CRC_UTF8_POINTER
#undef FCS_CRC_VALUE_FIRST
#undef FCS_CRC_VOLATILE
#undef FCS_CRC_WIDER_ELEMENTS
#undef FCS_CRC_WIDE_ARRAY
#undef FCS_CRC_WIDE_POINTER
#undef FCS_CRC_WIDE_VIEW

#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility pop
#endif

#endif
