// fcs_crc: the IEEE 802.3 frame check sequence (CRC-32) computed with a 64-byte nibble table.
// SPDX-License-Identifier: MIT
#pragma once

#if __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "fcs_crc.hpp needs C++20; in C and in older C++, include fcs_crc.h: a pointer and a count"
#else

#include <array>
#include <atomic>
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
        reg ^= static_cast<std::uint8_t>(byte);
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

// UTF-8 text is a type of its own only where the language has char8_t: -fno-char8_t makes u8
// literals arrays of char, which the char overloads take.
#if defined(__cpp_char8_t)
template <typename Char>
inline constexpr bool is_char8 = std::is_same_v<Char, char8_t>;
#else
template <typename Char>
inline constexpr bool is_char8 = false;
#endif

template <typename Char>
concept text_character = std::is_same_v<Char, char> || is_char8<Char>;

// A string literal and a frame held in a char array are the same type, so neither can be
// counted right for both uses: a char array or pointer names no length of its own.
template <typename Chars>
concept char_array_or_pointer = (std::is_same_v<std::decay_t<Chars>, char*> ||
                                 std::is_same_v<std::decay_t<Chars>, const char*>);
template <typename Chars>
concept char8_array_or_pointer =
    (std::is_pointer_v<std::decay_t<Chars>> &&
     is_char8<std::remove_const_t<std::remove_pointer_t<std::decay_t<Chars>>>>);

// The same of wide text, whose literals end in a wide zero that the bytes would take in.
template <typename Chars>
concept wide_char_array_or_pointer = std::is_pointer_v<std::decay_t<Chars>> &&
    (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<Chars>>>, wchar_t> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<Chars>>>, char16_t> ||
     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<Chars>>>, char32_t>);

// Any other pointer on its own: nothing says how many bytes it points to. An array is not one
// here; it names its length.
template <typename Pointer>
concept pointer_without_count =
    std::is_pointer_v<std::remove_cvref_t<Pointer>> && !char_array_or_pointer<Pointer> &&
    !char8_array_or_pointer<Pointer> && !wide_char_array_or_pointer<Pointer>;

// nullptr would otherwise become a text view of a null pointer, read until the process faults.
template <typename Null>
concept null_pointer = std::is_null_pointer_v<Null>;

// A braced list of integers is a list of int, whose bytes are not the values written; one of
// std::uint8_t, std::byte or characters is its bytes.
template <typename Value>
concept list_of_non_bytes = (std::is_integral_v<Value> ||
                             std::is_enum_v<Value>)&&!std::is_same_v<Value, std::uint8_t> &&
                            !std::is_same_v<Value, std::byte> && !std::is_same_v<Value, char> &&
                            !is_char8<Value>;

// An integer, a std::byte or another enum given where bytes go: 0 and NULL (an integer in
// some C++ libraries) meant as no bytes, a count without its bytes, or one value meant as its
// bytes. The header cannot tell which.
template <typename Value>
concept lone_value = std::is_integral_v<Value> || std::is_enum_v<Value>;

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

template <typename Element>
concept byte_element = std::is_same_v<Element, std::uint8_t> ||
    std::is_same_v<Element, std::byte> || text_character<Element>;

// A contiguous container or view of anything but bytes or text, which the span overloads would
// need to count in bytes.
template <typename Elements>
concept wide_elements =
    !wide_char_array_or_pointer<Elements> && std::ranges::contiguous_range<const Elements&> &&
    !byte_element<std::remove_cvref_t<std::ranges::range_reference_t<const Elements&>>> &&
    !std::is_volatile_v<std::remove_reference_t<std::ranges::range_reference_t<const Elements&>>>;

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

// The one rule of the pointer-and-count overloads: it takes a pointer and a count where the count
// cannot be misread. That is where each element is one byte whose bits are all its value
// (std::uint8_t, unsigned char, std::byte, char, signed char, char8_t, bool, a one-byte enum
// or struct): a count of elements and a count of bytes are then the same number, and each byte
// is read as its unsigned bits, as C reads it. And where the element is void or incomplete (an
// opaque driver type), only bytes can be meant. Every other complete type is refused, since
// for anything wider the header cannot tell a count of bytes from a count of elements; those
// whose bytes are not their value are refused in words of their own, which say more.
template <typename Element>
concept complete_object = (!std::is_void_v<Element> && requires { sizeof(Element); });

template <typename Element>
concept one_byte_value = sizeof(Element) == 1 && std::has_unique_object_representations_v<Element>;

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
// object is one byte).
template <typename Object>
concept counted_either_way = plain_object<Object> && !one_byte_value<std::remove_cv_t<Object>> &&
                             !reference_wrapper_object<Object> && !floating_object<Object> &&
                             !empty_object<Object> && !object_with_stray_bytes<Object>;

// Through a pointer to arrays, a count may be of the arrays, of their elements, which start
// at &(*data)[0], or of bytes; of arrays of bytes, a count of their elements is one of bytes.
template <typename Object>
struct is_std_array : std::false_type {};
template <typename Object, std::size_t Length>
struct is_std_array<std::array<Object, Length>> : std::true_type {};
template <typename Object>
concept array_object = std::is_array_v<Object> || is_std_array<std::remove_cv_t<Object>>::value;
template <typename Object>
concept floating_element = floating_object<Object> && !array_object<Object>;
template <typename Object>
concept floating_array = floating_object<Object> && array_object<Object>;
template <typename Object>
concept element_counted_either_way = counted_either_way<Object> && !array_object<Object>;
template <typename Object>
concept byte_array_counted_either_way =
    counted_either_way<Object> && array_object<Object> && one_byte_value<element_of<Object>>;
template <typename Object>
concept array_counted_either_way =
    counted_either_way<Object> && array_object<Object> && !one_byte_value<element_of<Object>>;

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

#if defined(__cpp_char8_t)
[[nodiscard]] constexpr std::uint32_t fcs_compute(std::u8string_view text) noexcept {
    return fcs_update(0, text);
}
#endif

// A braced list, or an initializer_list, of std::uint8_t, std::byte or characters: its bytes.
template <typename Byte>
requires fcs_detail::byte_element<Byte>
[[nodiscard]] constexpr std::uint32_t fcs_update(std::uint32_t value,
                                                 std::initializer_list<Byte> bytes) noexcept {
    return fcs_detail::update(value, std::span<const Byte>{bytes.begin(), bytes.size()});
}

template <typename Byte>
requires fcs_detail::byte_element<Byte>
[[nodiscard]] constexpr std::uint32_t fcs_compute(std::initializer_list<Byte> bytes) noexcept {
    return fcs_update(0, bytes);
}

template <typename Chars>
requires fcs_detail::char_container<Chars>
[[nodiscard]] constexpr std::uint32_t fcs_compute(const Chars& chars) noexcept {
    return fcs_update(0, chars);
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
#define FCS_CRC_REFUSED_BYTES(kind, advice, parameter)                                         \
    template <typename Bytes>                                                                  \
    requires fcs_detail::kind<Bytes> FCS_CRC_REFUSED(advice("fcs_compute("), fcs_compute,      \
                                                     parameter);                               \
    template <typename Bytes>                                                                  \
    requires fcs_detail::kind<Bytes> FCS_CRC_REFUSED(advice("fcs_update(value, "), fcs_update, \
                                                     std::uint32_t, parameter)
#define FCS_CRC_REFUSED_POINTER(kind, advice)                                                   \
    template <typename Object>                                                                  \
    requires fcs_detail::kind<Object> FCS_CRC_REFUSED(advice("fcs_compute("), fcs_compute,      \
                                                      const Object*, std::size_t);              \
    template <typename Object>                                                                  \
    requires fcs_detail::kind<Object> FCS_CRC_REFUSED(advice("fcs_update(value, "), fcs_update, \
                                                      std::uint32_t, const Object*, std::size_t)

// A char array or pointer would be read either up to its first zero byte, which Ethernet
// frames are full of, or with a literal's terminating zero.
#define FCS_CRC_TEXT_OR_BYTES(call)                                                             \
    "a char array or pointer has no length of its own: for text write std::string_view{text}; " \
    "for bytes std::as_bytes(std::span{frame}), or a pointer and a count"
#define FCS_CRC_UTF8_TEXT(call) \
    "a char8_t array or pointer has no length of its own: write std::u8string_view{text}"
#define FCS_CRC_NULL_POINTER(call) \
    "a null pointer holds no bytes: for none write std::span<const std::uint8_t>{}"
#define FCS_CRC_LONE_VALUE(call)                                                              \
    "a value on its own is not bytes: for none write std::span<const std::uint8_t>{}; for a " \
    "count, give the bytes before it, " call                                                  \
    "data, count); for the bytes of a value v, "                                              \
    "std::as_bytes(std::span{&v, 1})"
#define FCS_CRC_POINTER_WITHOUT_COUNT(call) \
    "a pointer alone has no count: write " call "data, count), or pass a span of the bytes"
#define FCS_CRC_BRACED_LIST(call) \
    "a braced list names no type of byte: write std::to_array<std::uint8_t>({...})"
#define FCS_CRC_WIDE_TEXT(call)                                                                    \
    "a wide character array or pointer has no length of its own: take its characters as a view v " \
    "(std::wstring_view, std::u16string_view or std::u32string_view) and pass "                    \
    "std::as_bytes(std::span{v.data(), v.size()})"
#define FCS_CRC_WIDE_ELEMENTS(call) \
    "its elements are wider than a byte: for their bytes pass std::as_bytes(std::span{elements})"
#define FCS_CRC_VOLATILE(call) \
    "volatile or atomic bytes: copy them into an ordinary buffer and pass that"
#define FCS_CRC_PACKED_BITS(call)                                           \
    "std::vector<bool> holds bits, not bytes: put the bytes you mean in a " \
    "std::vector<std::uint8_t> and pass that"
#define FCS_CRC_NOT_CONTIGUOUS(call) \
    "the elements are not contiguous: pass a copy, std::vector(elements.begin(), elements.end())"
#define FCS_CRC_RANGE_WITH_COUNT(call)                                 \
    "a container or view has a count of its own: pass it alone, " call \
    "bytes), or a part "                                               \
    "of it, " call "std::span{bytes}.first(count))"
#define FCS_CRC_ITERATOR_PAIR(call) "a pair of iterators: write " call "std::span{first, last})"
#define FCS_CRC_ITERATOR_WITH_COUNT(call)                                                \
    "an iterator is not a pointer: for count elements from a contiguous one write " call \
    "std::span{iterator, count}); copy any other's into a buffer"
#define FCS_CRC_EMPTY_BRACES                                                                  \
    "an empty braced list names no bytes: the FCS of none is 0, and fcs_update(value, none) " \
    "is value (write std::span<const std::uint8_t>{} for none); or an argument is missing"
#define FCS_CRC_NOT_ITS_VALUE(call)                                                            \
    "its bytes need not be its value (a container or view holds an address, and what is not "  \
    "trivially copyable may hold its value elsewhere): pass the container or view itself, or " \
    "its data() and size(), and anything else member by member"
#define FCS_CRC_REFERENCE_WRAPPER(call) \
    "a std::reference_wrapper holds an address: pass what it refers to, ref.get()"
// Each reading of a count, spelled right: of the objects pointed to, of the elements of the
// arrays pointed to, of bytes.
#define FCS_CRC_OF_OBJECTS(call, objects) \
    "for " objects " write " call "std::as_bytes(std::span{data, count}))"
#define FCS_CRC_OF_ARRAY_ELEMENTS(call) \
    "; for their elements " call "std::as_bytes(std::span{&(*data)[0], count}))"
#define FCS_CRC_OF_BYTES(call) "; for bytes " call "static_cast<const void*>(data), bytes)"
#define FCS_CRC_ELEMENTS_OR_BYTES(call)                                                 \
    "the count could be of elements or of bytes: " FCS_CRC_OF_OBJECTS(call, "elements") \
        FCS_CRC_OF_BYTES(call)
#define FCS_CRC_ARRAYS_OR_BYTES(call)                                               \
    "the count could be of arrays or of bytes: " FCS_CRC_OF_OBJECTS(call, "arrays") \
        FCS_CRC_OF_BYTES(call)
#define FCS_CRC_ARRAYS_ELEMENTS_OR_BYTES(call)                                          \
    "the count could be of arrays, of their elements or of bytes: " FCS_CRC_OF_OBJECTS( \
        call, "arrays") FCS_CRC_OF_ARRAY_ELEMENTS(call) FCS_CRC_OF_BYTES(call)
#define FCS_CRC_FLOATING_WORDS                                                                  \
    "equal floating-point values can differ in bytes (0.0 and -0.0, NaNs): if their bytes are " \
    "what you mean, "
#define FCS_CRC_FLOATING(call) \
    FCS_CRC_FLOATING_WORDS FCS_CRC_OF_OBJECTS(call, "elements") FCS_CRC_OF_BYTES(call)
#define FCS_CRC_FLOATING_ARRAY(call)                                                          \
    FCS_CRC_FLOATING_WORDS FCS_CRC_OF_OBJECTS(call, "arrays") FCS_CRC_OF_ARRAY_ELEMENTS(call) \
        FCS_CRC_OF_BYTES(call)
#define FCS_CRC_STRAY_BYTES(call)                                                         \
    "its bytes are not all its value (padding, floating-point members or unused bits of " \
    "bit-fields), so equal objects can differ: compute over its members"
#define FCS_CRC_EMPTY(call) "an empty type holds no value: there are no bytes to compute over"
#define FCS_CRC_VALUE_FIRST \
    "the value comes first: fcs_update(value, data, count), or fcs_update(value, bytes)"
#define FCS_CRC_BYTES_BEFORE_COUNT(call) "the bytes come before their count: " call "data, count)"
// NOLINTEND(cppcoreguidelines-macro-usage)

// clang-format off
FCS_CRC_REFUSED_BYTES(char_array_or_pointer, FCS_CRC_TEXT_OR_BYTES, Bytes&&);
FCS_CRC_REFUSED_BYTES(char8_array_or_pointer, FCS_CRC_UTF8_TEXT, Bytes&&);
FCS_CRC_REFUSED_BYTES(wide_char_array_or_pointer, FCS_CRC_WIDE_TEXT, Bytes&&);
FCS_CRC_REFUSED_BYTES(null_pointer, FCS_CRC_NULL_POINTER, Bytes);
FCS_CRC_REFUSED_BYTES(lone_value, FCS_CRC_LONE_VALUE, Bytes);
FCS_CRC_REFUSED_BYTES(pointer_without_count, FCS_CRC_POINTER_WITHOUT_COUNT, Bytes&&);
FCS_CRC_REFUSED_BYTES(list_of_non_bytes, FCS_CRC_BRACED_LIST, std::initializer_list<Bytes>);
FCS_CRC_REFUSED_BYTES(wide_elements, FCS_CRC_WIDE_ELEMENTS, const Bytes&);
FCS_CRC_REFUSED_BYTES(volatile_view, FCS_CRC_VOLATILE, const Bytes&);
FCS_CRC_REFUSED_BYTES(packed_bits, FCS_CRC_PACKED_BITS, const Bytes&);
FCS_CRC_REFUSED_BYTES(not_contiguous, FCS_CRC_NOT_CONTIGUOUS, const Bytes&);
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

// The pointer-and-count overloads: the kinds whose own words say more, then the rule's.
FCS_CRC_REFUSED_POINTER(bytes_are_not_its_value, FCS_CRC_NOT_ITS_VALUE);
FCS_CRC_REFUSED_POINTER(volatile_object, FCS_CRC_VOLATILE);
FCS_CRC_REFUSED_POINTER(reference_wrapper_object, FCS_CRC_REFERENCE_WRAPPER);
FCS_CRC_REFUSED_POINTER(floating_element, FCS_CRC_FLOATING);
FCS_CRC_REFUSED_POINTER(floating_array, FCS_CRC_FLOATING_ARRAY);
FCS_CRC_REFUSED_POINTER(object_with_stray_bytes, FCS_CRC_STRAY_BYTES);
FCS_CRC_REFUSED_POINTER(empty_object, FCS_CRC_EMPTY);
FCS_CRC_REFUSED_POINTER(element_counted_either_way, FCS_CRC_ELEMENTS_OR_BYTES);
FCS_CRC_REFUSED_POINTER(byte_array_counted_either_way, FCS_CRC_ARRAYS_OR_BYTES);
FCS_CRC_REFUSED_POINTER(array_counted_either_way, FCS_CRC_ARRAYS_ELEMENTS_OR_BYTES);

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

#undef FCS_CRC_REFUSED
#undef FCS_CRC_REFUSED_BYTES
#undef FCS_CRC_REFUSED_POINTER
#undef FCS_CRC_WIDE_TEXT
#undef FCS_CRC_RANGE_WITH_COUNT
#undef FCS_CRC_ITERATOR_PAIR
#undef FCS_CRC_ITERATOR_WITH_COUNT
#undef FCS_CRC_EMPTY_BRACES
#undef FCS_CRC_OF_OBJECTS
#undef FCS_CRC_OF_ARRAY_ELEMENTS
#undef FCS_CRC_OF_BYTES
#undef FCS_CRC_ARRAYS_OR_BYTES
#undef FCS_CRC_ARRAYS_ELEMENTS_OR_BYTES
#undef FCS_CRC_FLOATING_WORDS
#undef FCS_CRC_FLOATING_ARRAY
#undef FCS_CRC_TEXT_OR_BYTES
#undef FCS_CRC_UTF8_TEXT
#undef FCS_CRC_NULL_POINTER
#undef FCS_CRC_LONE_VALUE
#undef FCS_CRC_POINTER_WITHOUT_COUNT
#undef FCS_CRC_BRACED_LIST
#undef FCS_CRC_WIDE_ELEMENTS
#undef FCS_CRC_VOLATILE
#undef FCS_CRC_PACKED_BITS
#undef FCS_CRC_NOT_CONTIGUOUS
#undef FCS_CRC_NOT_ITS_VALUE
#undef FCS_CRC_REFERENCE_WRAPPER
#undef FCS_CRC_ELEMENTS_OR_BYTES
#undef FCS_CRC_FLOATING
#undef FCS_CRC_STRAY_BYTES
#undef FCS_CRC_EMPTY
#undef FCS_CRC_VALUE_FIRST
#undef FCS_CRC_BYTES_BEFORE_COUNT

#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility pop
#endif

#endif
