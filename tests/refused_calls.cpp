// Calls that must not compile, one per CASE, each with the words the first line of its
// diagnostic must show, and what following its advice must give. CASE 0 is the same file's
// control: the right calls, which must compile. A case may add, on comment lines after its call:
//   given: NAME = EXPRESSION; ...   what each name in the advice's spellings stands for in this
//                                   call (data, count, bytes, text, elements, value, v, first,
//                                   last, iterator, and ... for a braced list's elements);
//   meant: {BYTES} ...              for each spelling the advice gives, in its order, the bytes
//                                   the call means read that way, or n/a where it cannot mean
//                                   them (the count would run past the object, or the value
//                                   is not a count or no bytes).
// The bytes are those of a little-endian target. The objects are at namespace scope, so that
// a program that follows the advice can name them.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, cert-err58-cpp): the objects as C code keeps them
// NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay): and points to them
// The frame as C code holds it, full of the zero bytes that would end a C string, text
// without its terminator, and the buffers such code keeps, writable and at file scope.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
char frame[6] = {'\xFF', '\xDE', 0, 1, 2, '\xAA'};
char* writable_pointer = frame;
char8_t utf8_text[3] = {u8'1', u8'2', u8'3'};
volatile std::uint8_t device_buffer[4] = {1, 2, 3, 4};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
inline const char const_frame[6] = {'\xFF', '\xDE', 0, 1, 2, '\xAA'};
inline const char* const frame_pointer = const_frame;
inline const char8_t* const utf8_pointer = u8"123";
inline const char16_t utf16_text[2] = {u'1', u'2'};
inline const char16_t* const utf16_pointer = u"12";
inline const volatile void* const device = device_buffer;

// An Ethernet header as C code lays it out: no padding, but not one byte an element either.
struct header {
    std::uint8_t destination[6];
    std::uint8_t source[6];
    std::uint16_t type;
};

// Two 16-bit fields: a count of them or of their bytes are different numbers.
struct pair16 {
    std::uint16_t first;
    std::uint16_t second;
};
enum class colour : std::uint16_t { red, green };

// One byte each, all of it value: a count of elements is a count of bytes.
enum class octet : std::uint8_t {};
struct tagged_byte {
    std::uint8_t value;
};

// Objects whose bytes are not all their value.
struct padded {
    std::uint8_t tag;
    std::uint32_t length;
};
struct measured {
    float level;
    std::uint32_t count;
};
struct flags {
    unsigned ready : 1;
    unsigned error : 1;
};
struct nothing {};
// A type the header knows only by name: its bytes are the caller's to vouch for.
struct opaque;

inline const std::uint32_t resumed = 0x54AC9BBDu;
inline const std::vector<std::uint8_t> frames{1, 2, 3, 4, 5, 6};
inline const std::uint8_t* const frames_pointer = frames.data();
inline const std::string text = "abc";
inline const std::string_view text_view{"abc"};
inline const std::span<const std::uint8_t> view{frames};
inline const std::size_t count = 2;
inline const header plain{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 8};
inline const opaque* const unknown = nullptr;
inline const std::vector<std::uint16_t> samples{0x3132, 0x3334};
inline const std::uint16_t halves[2] = {0x3132, 0x3334};
inline const std::array<std::uint16_t, 2> words{0x3132, 0x3334};
inline const std::uint32_t word = 0x31323334u;
inline const int character = 'A';  // as getchar returns it
inline const int samples_of_one[1] = {'A'};
inline const pair16 pair{0x3132, 0x3334};
inline const pair16 pairs[2] = {{0x3132, 0x3334}, {0x3536, 0x3738}};
inline const std::vector<pair16> pair_vector{{0x3132, 0x3334}, {0x3536, 0x3738}};
inline const std::array<pair16, 2> pair_array{{{0x3132, 0x3334}, {0x3536, 0x3738}}};
inline const colour colours[2] = {colour::red, colour::green};
inline const colour one_colour = colour::green;
inline const float level = 0.5F;
inline const float levels[2] = {0.5F, -0.0F};
inline const padded padded_value{0x41, 0x42434445u};
inline const padded pads[2] = {{0x41, 1}, {0x42, 2}};
inline const measured measured_value{0.5F, 7};
inline const flags flags_value{1, 0};
inline const nothing nothing_value{};
inline const nothing nothings[2] = {};
inline const std::vector<bool> bits(8);
inline const std::deque<std::uint8_t> pieces{1, 2, 3};
inline const std::array<std::uint8_t, 4> byte_array{1, 2, 3, 4};
inline const std::uint8_t bytes_frame[4] = {1, 2, 3, 4};
inline const std::uint8_t rows[2][2] = {{1, 2}, {3, 4}};
inline const std::vector<std::array<std::uint8_t, 2>> addresses{{1, 2}, {3, 4}};
inline const std::reference_wrapper<const std::vector<std::uint8_t>> frames_ref = std::cref(frames);
inline const std::array<std::reference_wrapper<const std::vector<std::uint8_t>>, 1> frames_refs{
    frames_ref};
inline const std::atomic<std::uint8_t> flags_byte{0};
inline const char* const names[2] = {"ab", "cd"};
inline const std::vector<std::string> strings{"ab", "cd"};
inline const std::initializer_list<std::uint8_t> listed = {0x31, 0x32, 0x33};
// One-byte values that are not characters, which every form takes as their bytes.
inline const signed char signed_bytes[4] = {1, 2, 3, 4};
inline const std::int8_t small_integers[4] = {1, 2, 3, 4};
inline const std::vector<std::int8_t> small_integer_vector{1, 2, 3, 4};
inline const bool truths[4] = {true, false, true, true};
inline const octet octets[2] = {octet{1}, octet{2}};
inline const std::vector<tagged_byte> tagged{{1}, {2}};
inline const std::byte raw[4] = {std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4}};
inline const unsigned char unsigned_bytes[4] = {1, 2, 3, 4};
// NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
// NOLINTEND(cppcoreguidelines-avoid-c-arrays, cert-err58-cpp)

#if CASE >= 0
// NOLINTBEGIN(readability-function-size)
std::uint32_t refused_call() {
#if CASE == 0
    // Each object pointed to one byte, all of it value, with a count, as C passes arrays,
    // decayed to pointers, and the same in containers, views and arrays; any object through
    // const void*, an opaque type; text as a view; braced lists and initializer_lists of
    // bytes; nothing as an empty span or a null pointer with no count.
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
    return fcs_compute(frame, sizeof frame) ^ fcs_compute(const_frame, sizeof const_frame) ^
           fcs_compute(static_cast<const void*>(&const_frame), sizeof const_frame) ^
           fcs_compute(byte_array.data(), byte_array.size()) ^ fcs_compute(byte_array) ^
           fcs_compute(bytes_frame, sizeof bytes_frame) ^ fcs_compute(bytes_frame) ^
           fcs_compute(signed_bytes, sizeof signed_bytes) ^ fcs_compute(signed_bytes) ^
           fcs_update(0, small_integers, sizeof small_integers) ^ fcs_update(0, small_integers) ^
           fcs_compute(small_integer_vector) ^ fcs_compute(std::span{small_integer_vector}) ^
           fcs_compute(truths, sizeof truths) ^ fcs_compute(truths) ^ fcs_compute({true, false}) ^
           fcs_compute(octets, sizeof octets) ^ fcs_compute(octets) ^
           fcs_update(0, tagged.data(), tagged.size()) ^ fcs_update(0, tagged) ^
           fcs_compute(raw, sizeof raw) ^ fcs_compute(raw) ^
           fcs_compute(unsigned_bytes, sizeof unsigned_bytes) ^ fcs_compute(unsigned_bytes) ^
           fcs_compute(utf8_text, sizeof utf8_text) ^ fcs_compute(std::span{utf8_text}) ^
           fcs_compute(static_cast<const void*>(&plain), sizeof plain) ^
           fcs_compute(frames.data(), frames.size()) ^ fcs_compute(text.data(), text.size()) ^
           fcs_compute(text) ^ fcs_compute(text_view) ^
           fcs_compute(std::u8string_view{utf8_text, sizeof utf8_text}) ^
           fcs_compute(std::span<const std::uint8_t>{}) ^ fcs_compute(nullptr, 0) ^
           fcs_update(0, view.data(), view.size()) ^ fcs_compute(unknown, count) ^
           fcs_compute(listed) ^ fcs_update(0, {std::byte{0x31}, std::byte{0x32}}) ^
           fcs_compute({'1', '2'}) ^ fcs_compute(std::span{frames}.first(count)) ^
           static_cast<std::uint32_t>(flags_value.ready) ^
           static_cast<std::uint32_t>(sizeof nothing_value);
    // NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
#elif CASE == 1   // expect: a char array has no length of its own: for text ending in a zero
    return fcs_compute(frame);
    // given: text = frame
    // meant: {0xFF, 0xDE} {0xFF, 0xDE, 0x00, 0x01, 0x02, 0xAA}
#elif CASE == 2   // expect: for all its elements `std::span{text}`
    return fcs_compute(const_frame);
    // given: text = const_frame
    // meant: {0xFF, 0xDE} {0xFF, 0xDE, 0x00, 0x01, 0x02, 0xAA}
#elif CASE == 3   // expect: for text ending in a zero write `std::string_view{text}`
    return fcs_compute("123456789");
    // given: text = "123456789"
    // meant: {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39}
    //        {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x00}
#elif CASE == 4   // expect: a char array has no length of its own
    return fcs_update(resumed, frame);
    // given: value = resumed; text = frame
    // meant: {0xFF, 0xDE} {0xFF, 0xDE, 0x00, 0x01, 0x02, 0xAA}
#elif CASE == 5   // expect: a char array has no length of its own
    return fcs_update(resumed, "56789");
    // given: value = resumed; text = "56789"
    // meant: {0x35, 0x36, 0x37, 0x38, 0x39} {0x35, 0x36, 0x37, 0x38, 0x39, 0x00}
#elif CASE == 6   // expect: a char pointer has no length of its own
    return fcs_compute(frame_pointer);
    // given: text = frame_pointer; count = sizeof const_frame
    // meant: {0xFF, 0xDE} {0xFF, 0xDE, 0x00, 0x01, 0x02, 0xAA}
#elif CASE == 7   // expect: for count bytes `fcs_update(value, text, count)`
    return fcs_update(resumed, writable_pointer);
    // given: value = resumed; text = writable_pointer; count = sizeof frame
    // meant: {0xFF, 0xDE} {0xFF, 0xDE, 0x00, 0x01, 0x02, 0xAA}
#elif CASE == 8   // expect: a char8_t array has no length of its own
    return fcs_compute(utf8_text);
    // given: text = utf8_text
    // meant: n/a {0x31, 0x32, 0x33}
#elif CASE == 9   // expect: `std::u8string_view{text}`
    return fcs_compute(u8"123456789");
    // given: text = u8"123456789"
    // meant: {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39}
    //        {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x00}
#elif CASE == 10  // expect: a char8_t pointer has no length of its own
    return fcs_update(resumed, utf8_pointer);
    // given: value = resumed; text = utf8_pointer; count = 3
    // meant: {0x31, 0x32, 0x33} {0x31, 0x32, 0x33}
#elif CASE == 11  // expect: for none write `std::span<const std::uint8_t>{}`
    return fcs_compute(nullptr);
    // meant: {}
#elif CASE == 12  // expect: a null pointer holds no bytes
    return fcs_update(resumed, nullptr);
    // given: value = resumed
    // meant: {}
#elif CASE == 13  // expect: a value on its own is not bytes: for none write
    return fcs_compute(0);
    // given: data = frames.data(); count = 0; v = 0
    // meant: {} {} {0x00, 0x00, 0x00, 0x00} {0x00}
#elif CASE == 14  // expect: for the bytes of a value v, `std::as_bytes(std::span(&v, 1))`
    return fcs_compute(NULL);
    // given: data = frames.data(); count = NULL; v = NULL
    // meant: {} {} {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00} {0x00}
#elif CASE == 15  // expect: give the bytes before it, `fcs_update(value, data, count)`
    return fcs_update(resumed, count);
    // given: value = resumed; data = frames.data(); count = count; v = count
    // meant: n/a {0x01, 0x02} {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00} {0x02}
#elif CASE == 16  // expect: give the bytes before it, `fcs_compute(data, count)`
    return fcs_compute(count);
    // given: data = frames.data(); count = count; v = count
    // meant: n/a {0x01, 0x02} {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00} {0x02}
#elif CASE == 17  // expect: for the byte it holds, `{static_cast<std::uint8_t>(v)}`
    return fcs_update(resumed, std::byte{0x31});
    // given: value = resumed; data = frames.data(); count = std::to_integer<int>(std::byte{0x31});
    //        v = std::byte{0x31}
    // meant: n/a n/a {0x31} {0x31}
#elif CASE == 18  // expect: a value on its own is not bytes
    return fcs_compute(word);
    // given: data = frames.data(); count = word; v = word
    // meant: n/a n/a {0x34, 0x33, 0x32, 0x31} {0x34}
#elif CASE == 19  // expect: a pointer alone has no count: write `fcs_compute(data, count)`
    return fcs_compute(frames.data());
    // given: data = frames.data(); count = frames.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 20  // expect: a pointer alone has no count: write `fcs_update(value, data, count)`
    return fcs_update(resumed, view.data());
    // given: value = resumed; data = view.data(); count = view.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 21  // expect: a pointer alone has no count: write `fcs_compute(data, count)`
    return fcs_compute(static_cast<const void*>(view.data()));
    // given: data = static_cast<const void*>(view.data()); count = view.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 22  // expect: write `std::to_array<std::uint8_t>({...})`
    return fcs_compute({0x31, 0x32, 0x33});
    // given: ... = 0x31, 0x32, 0x33
    // meant: {0x31, 0x32, 0x33}
#elif CASE == 23  // expect: (a braced list of numbers is a list of int)
    return fcs_update(resumed, {0x31, 0x32, 0x33});
    // given: value = resumed; ... = 0x31, 0x32, 0x33
    // meant: {0x31, 0x32, 0x33}
#elif CASE == 24  // expect: its elements are wider than a byte: for their bytes pass
    return fcs_compute(samples);
    // given: elements = samples
    // meant: {0x32, 0x31, 0x34, 0x33} {0x32, 0x34}
#elif CASE == 25  // expect: `std::vector<std::uint8_t>(std::begin(elements), std::end(elements))`
    return fcs_update(resumed, std::span{samples});
    // given: value = resumed; elements = std::span{samples}
    // meant: {0x32, 0x31, 0x34, 0x33} {0x32, 0x34}
#elif CASE == 26  // expect: its elements are wider than a byte: for their bytes pass
    return fcs_compute(pair_array);
    // given: elements = pair_array
    // meant: {0x32, 0x31, 0x34, 0x33, 0x36, 0x35, 0x38, 0x37}
#elif CASE == 27  // expect: `std::as_bytes(std::span{elements})`
    return fcs_update(resumed, colours);
    // given: value = resumed; elements = colours
    // meant: {0x00, 0x00, 0x01, 0x00}
#elif CASE == 28  // expect: copy them into an ordinary buffer
    return fcs_compute(std::span<volatile char>{frame});
#elif CASE == 29  // expect: copy them into an ordinary buffer
    return fcs_update(resumed, std::span<const volatile std::uint8_t>{device_buffer});
#elif CASE == 30  // expect: copy them into an ordinary buffer
    return fcs_compute(device_buffer);
#elif CASE == 31  // expect: copy them into an ordinary buffer
    return fcs_compute(device_buffer, sizeof device_buffer);
#elif CASE == 32  // expect: std::vector<bool> holds bits, not bytes
    return fcs_compute(bits);
#elif CASE == 33  // expect: std::vector<bool> holds bits, not bytes
    return fcs_update(resumed, bits);
#elif CASE == 34  // expect: pass a copy, `std::vector(elements.begin(), elements.end())`
    return fcs_compute(pieces);
    // given: elements = pieces
    // meant: {0x01, 0x02, 0x03}
#elif CASE == 35  // expect: the elements are not contiguous
    return fcs_update(resumed, pieces);
    // given: value = resumed; elements = pieces
    // meant: {0x01, 0x02, 0x03}
#elif CASE == 36  // expect: the bytes of a container or view are not its elements
    return fcs_compute(&frames, frames.size());
    // given: data = &frames
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 37  // expect: for the one it points to, write `fcs_update(value, *data)`
    return fcs_update(resumed, &text, text.size());
    // given: value = resumed; data = &text
    // meant: {0x61, 0x62, 0x63}
#elif CASE == 38  // expect: the bytes of a container or view are not its elements
    return fcs_compute(&view, view.size());
    // given: data = &view
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 39  // expect: the bytes of a container or view are not its elements
    return fcs_compute(&text_view, text_view.size());
    // given: data = &text_view
    // meant: {0x61, 0x62, 0x63}
#elif CASE == 40  // expect: the bytes of a pointer are an address
    return fcs_compute(&frames_pointer, frames.size());
    // given: data = &frames_pointer; count = frames.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 41  // expect: a std::reference_wrapper holds an address
    return fcs_compute(&frames_ref, sizeof frames_ref);
    // given: data = &frames_ref
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 42  // expect: for elements write `fcs_compute(std::as_bytes(std::span(data, count)))`
    return fcs_compute(samples.data(), samples.size());
    // given: data = samples.data(); count = samples.size(); bytes = samples.size()
    // meant: {0x32, 0x31, 0x34, 0x33} {0x32, 0x31} {0x32, 0x34}
#elif CASE == 43  // expect: `fcs_update(value, std::as_bytes(std::span(data, count)))`
    return fcs_update(resumed, samples.data(), samples.size());
    // given: value = resumed; data = samples.data(); count = samples.size(); bytes = samples.size()
    // meant: {0x32, 0x31, 0x34, 0x33} {0x32, 0x31} {0x32, 0x34}
#elif CASE == 44  // expect: for bytes `fcs_compute(static_cast<const void*>(data), bytes)`
    return fcs_compute(halves, sizeof halves);
    // given: data = halves; count = sizeof halves; bytes = sizeof halves
    // meant: n/a {0x32, 0x31, 0x34, 0x33} n/a
#elif CASE == 45  // expect: for bytes `fcs_compute(static_cast<const void*>(data), bytes)`
    return fcs_compute(&word, sizeof word);
    // given: data = &word; count = sizeof word; bytes = sizeof word
    // meant: n/a {0x34, 0x33, 0x32, 0x31} n/a
#elif CASE == 46  // expect: the count could be of elements or of bytes: for elements write
    return fcs_compute(pairs, 2);
    // given: data = pairs; count = 2; bytes = 2
    // meant: {0x32, 0x31, 0x34, 0x33, 0x36, 0x35, 0x38, 0x37} {0x32, 0x31}
#elif CASE == 47  // expect: for bytes `fcs_update(value, static_cast<const void*>(data), bytes)`
    return fcs_update(resumed, &pair, sizeof pair);
    // given: value = resumed; data = &pair; count = sizeof pair; bytes = sizeof pair
    // meant: n/a {0x32, 0x31, 0x34, 0x33}
#elif CASE == 48  // expect: for elements write `fcs_compute(std::as_bytes(std::span(data, count)))`
    return fcs_compute(pair_vector.data(), pair_vector.size());
    // given: data = pair_vector.data(); count = pair_vector.size(); bytes = pair_vector.size()
    // meant: {0x32, 0x31, 0x34, 0x33, 0x36, 0x35, 0x38, 0x37} {0x32, 0x31}
#elif CASE == 49  // expect: for their elements `fcs_compute(std::as_bytes(std::span(&(*data)[0],
    return fcs_compute(&words, words.size());
    // given: data = &words; count = words.size(); bytes = words.size()
    // meant: n/a {0x32, 0x31, 0x34, 0x33} {0x32, 0x31} {0x32, 0x34}
#elif CASE == 50  // expect: the count could be of arrays, of their elements or of bytes: for arrays
    return fcs_update(resumed, &pair_array, pair_array.size());
    // given: value = resumed; data = &pair_array; count = pair_array.size();
    //        bytes = pair_array.size()
    // meant: n/a {0x32, 0x31, 0x34, 0x33, 0x36, 0x35, 0x38, 0x37} {0x32, 0x31}
#elif CASE == 51  // expect: the count could be of elements or of bytes: for elements write
    return fcs_compute(colours, 2);
    // given: data = colours; count = 2; bytes = 2
    // meant: {0x00, 0x00, 0x01, 0x00} {0x00, 0x00}
#elif CASE == 52  // expect: for bytes `fcs_update(value, static_cast<const void*>(data), bytes)`
    return fcs_update(resumed, &one_colour, sizeof one_colour);
    // given: value = resumed; data = &one_colour; count = sizeof one_colour;
    //        bytes = sizeof one_colour
    // meant: n/a {0x01, 0x00}
#elif CASE == 53  // expect: for bytes `fcs_compute(static_cast<const void*>(data), bytes)`
    return fcs_compute(&plain, sizeof plain);
    // given: data = &plain; count = sizeof plain; bytes = sizeof plain
    // meant: n/a
    //        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x08, 0x00}
#elif CASE == 54  // expect: equal floating-point values can differ in bytes
    return fcs_compute(levels, sizeof levels);
    // given: data = levels; count = sizeof levels; bytes = sizeof levels
    // meant: n/a {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x80}
#elif CASE == 55  // expect: `fcs_compute(std::as_bytes(std::span(&(*data)[0], count)))`
    return fcs_compute(&levels, 2);
    // given: data = &levels; count = 2; bytes = 2
    // meant: n/a {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x80} {0x00, 0x00}
#elif CASE == 56  // expect: and each element could hold a byte
    return fcs_compute(&halves, 2);
    // given: data = &halves; count = 2; bytes = 2
    // meant: n/a {0x32, 0x31, 0x34, 0x33} {0x32, 0x31} {0x32, 0x34}
#elif CASE == 57  // expect: for bytes `fcs_update(value, static_cast<const void*>(data), bytes)`
    return fcs_update(resumed, &level, sizeof level);
    // given: value = resumed; data = &level; count = sizeof level; bytes = sizeof level
    // meant: n/a {0x00, 0x00, 0x00, 0x3F}
#elif CASE == 58  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_compute(&padded_value, sizeof padded_value);
#elif CASE == 59  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_compute(&measured_value, sizeof measured_value);
#elif CASE == 60  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_update(resumed, &flags_value, sizeof flags_value);
#elif CASE == 61  // expect: its bytes are not all its value
    return fcs_update(resumed, pads, 2);
#elif CASE == 62  // expect: an empty type holds no value
    return fcs_compute(&nothing_value, sizeof nothing_value);
#elif CASE == 63  // expect: the value comes first: `fcs_update(value, data, count)`
    return fcs_update(frames.data(), frames.size(), 0u);
    // given: value = 0u; data = frames.data(); count = frames.size(); elements = frames
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06} {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 64  // expect: the value comes first: `fcs_update(value, data, count)`
    return fcs_update(view.data(), view.size());
    // given: value = resumed; data = view.data(); count = view.size(); elements = view
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06} {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 65  // expect: or `fcs_update(value, elements)`
    return fcs_update(view, 0u);
    // given: value = 0u; data = view.data(); count = view.size(); elements = view
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06} {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 66  // expect: the bytes come before their count: `fcs_compute(data, count)`
    return fcs_compute(frames.size(), frames.data());
    // given: data = frames.data(); count = frames.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 67  // expect: the bytes come before their count: `fcs_update(value, data, count)`
    return fcs_update(resumed, frames.size(), frames.data());
    // given: value = resumed; data = frames.data(); count = frames.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 68  // expect: for arrays write `fcs_compute(std::as_bytes(std::span(data, count)))`
    return fcs_compute(rows, std::size(rows));
    // given: data = rows; count = std::size(rows); bytes = std::size(rows)
    // meant: {0x01, 0x02, 0x03, 0x04} {0x01, 0x02}
#elif CASE == 69  // expect: for bytes `fcs_compute(static_cast<const void*>(data), bytes)`
    return fcs_compute(&bytes_frame, sizeof bytes_frame);
    // given: data = &bytes_frame; count = sizeof bytes_frame; bytes = sizeof bytes_frame
    // meant: n/a {0x01, 0x02, 0x03, 0x04}
#elif CASE == 70  // expect: `fcs_update(value, std::as_bytes(std::span(data, count)))`; for bytes
    return fcs_update(resumed, addresses.data(), addresses.size());
    // given: value = resumed; data = addresses.data(); count = addresses.size();
    //        bytes = addresses.size()
    // meant: {0x01, 0x02, 0x03, 0x04} {0x01, 0x02}
#elif CASE == 71  // expect: the count could be of arrays or of bytes
    return fcs_compute(&byte_array, sizeof byte_array);
    // given: data = &byte_array; count = sizeof byte_array; bytes = sizeof byte_array
    // meant: n/a {0x01, 0x02, 0x03, 0x04}
#elif CASE == 72  // expect: `std::as_bytes(std::span{std::basic_string_view{text}})`
    return fcs_compute(L"12");
    // given: text = L"12"
    // meant: {0x31, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00}
    //        {0x31, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}
#elif CASE == 73  // expect: a wide character array has no length of its own
    return fcs_update(resumed, u"56");
    // given: value = resumed; text = u"56"
    // meant: {0x35, 0x00, 0x36, 0x00} {0x35, 0x00, 0x36, 0x00, 0x00, 0x00}
#elif CASE == 74  // expect: pass it alone, `fcs_compute(elements)`, or a part of it
    return fcs_compute(frames, frames.size());
    // given: elements = frames; count = frames.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06} {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 75  // expect: `fcs_update(value, std::span{elements}.first(count))`
    return fcs_update(resumed, text, count);
    // given: value = resumed; elements = text; count = count
    // meant: n/a {0x61, 0x62}
#elif CASE == 76  // expect: a pair of iterators: write `fcs_compute(std::span(first, last))`
    return fcs_compute(view.begin(), view.end());
    // given: first = view.begin(); last = view.end()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 77  // expect: a pair of iterators: write `fcs_update(value, std::span(first, last))`
    return fcs_update(resumed, frames.data(), frames.data() + frames.size());
    // given: value = resumed; first = frames.data(); last = frames.data() + frames.size()
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}
#elif CASE == 78  // expect: volatile or atomic bytes: copy them into an ordinary buffer
    return fcs_compute(device, sizeof device_buffer);
#elif CASE == 79  // expect: volatile or atomic bytes: copy them into an ordinary buffer
    return fcs_compute(&flags_byte, 1);
#elif CASE == 80  // expect: write `std::to_array<std::uint8_t>({...})`
    return fcs_update(resumed, {1, 2, 3});
    // given: value = resumed; ... = 1, 2, 3
    // meant: {0x01, 0x02, 0x03}
#elif CASE == 81  // expect: from a contiguous one write `fcs_compute(std::span(iterator, count))`
    return fcs_compute(frames.begin(), count);
    // given: iterator = frames.begin(); count = count
    // meant: {0x01, 0x02}
#elif CASE == 82  // expect: write `fcs_update(value, std::span(iterator, count))`
    return fcs_update(resumed, view.begin(), 5);
    // given: value = resumed; iterator = view.begin(); count = 5
    // meant: {0x01, 0x02, 0x03, 0x04, 0x05}
#elif CASE == 83  // expect: an empty braced list names no bytes: for none write
    return fcs_compute({});
    // meant: {}
#elif CASE == 84  // expect: or an argument is missing
    return fcs_update(resumed, {});
    // given: value = resumed
    // meant: {}
#elif CASE == 85  // expect: for count characters `std::as_bytes(std::span(text, count))`
    return fcs_compute(utf16_pointer);
    // given: text = utf16_pointer; count = 2
    // meant: {0x31, 0x00, 0x32, 0x00} {0x31, 0x00, 0x32, 0x00}
#elif CASE == 86  // expect: for all its elements `std::as_bytes(std::span{text})`
    return fcs_compute(utf16_text);
    // given: text = utf16_text
    // meant: n/a {0x31, 0x00, 0x32, 0x00}
#elif CASE == 87  // expect: for the byte it holds, `{static_cast<std::uint8_t>(v)}`
    return fcs_compute(character);
    // given: data = frames.data(); count = character; v = character
    // meant: n/a n/a {0x41, 0x00, 0x00, 0x00} {0x41}
#elif CASE == 88  // expect: and each element could hold a byte
    return fcs_update(resumed, &character, 1);
    // given: value = resumed; data = &character; count = 1; bytes = 1
    // meant: {0x41, 0x00, 0x00, 0x00} {0x41} {0x41}
#elif CASE == 89  // expect: `fcs_compute(std::vector<std::uint8_t>(data, data + count))`
    return fcs_compute(samples_of_one, 1);
    // given: data = samples_of_one; count = 1; bytes = 1
    // meant: {0x41, 0x00, 0x00, 0x00} {0x41} {0x41}
#elif CASE == 90  // expect: `fcs_compute(std::vector<std::uint8_t>(&(*data)[0], &(*data)[0] +
    return fcs_compute(&samples_of_one, 1);
    // given: data = &samples_of_one; count = 1; bytes = 1
    // meant: {0x41, 0x00, 0x00, 0x00} {0x41, 0x00, 0x00, 0x00} {0x41} {0x41}
#elif CASE == 91  // expect: `std::vector<std::uint8_t>(std::begin(elements), std::end(elements))`
    return fcs_compute(samples_of_one);
    // given: elements = samples_of_one
    // meant: {0x41, 0x00, 0x00, 0x00} {0x41}
#elif CASE == 92  // expect: its elements are wider than a byte: for their bytes pass
    return fcs_compute(halves);
    // given: elements = halves
    // meant: {0x32, 0x31, 0x34, 0x33} {0x32, 0x34}
#elif CASE == 93  // expect: its elements are wider than a byte: for their bytes pass
    return fcs_compute(rows);
    // given: elements = rows
    // meant: {0x01, 0x02, 0x03, 0x04}
#elif CASE == 94  // expect: what you mean, pass `std::as_bytes(std::span{elements})`
    return fcs_compute(levels);
    // given: elements = levels
    // meant: {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x80}
#elif CASE == 95  // expect: the bytes of its elements are not all their value
    return fcs_compute(pads);
#elif CASE == 96  // expect: the bytes of its elements are not all their value
    return fcs_update(resumed, std::vector<measured>(2));
#elif CASE == 97  // expect: its bytes are not all its value
    return fcs_compute(&pads, 2);
#elif CASE == 98  // expect: an empty type holds no value
    return fcs_compute(std::array<nothing, 2>{});
#elif CASE == 99  // expect: an empty type holds no value
    return fcs_compute(&nothings, 2);
#elif CASE == 100  // expect: the bytes of its elements are not their values
    return fcs_compute(names);
#elif CASE == 101  // expect: the bytes of its elements are not their values
    return fcs_update(resumed, strings);
#elif CASE == 102  // expect: for count bytes where it points, write `fcs_compute(*data, count)`
    return fcs_compute(names, 2);
    // given: data = names; count = 2
    // meant: {0x61, 0x62}
#elif CASE == 103  // expect: its bytes are not its value
    return fcs_compute(&names, 2);
#elif CASE == 104  // expect: for the one it points to, write `fcs_compute(*data)`
    return fcs_compute(strings.data(), strings.size());
    // given: data = strings.data()
    // meant: {0x61, 0x62}
#elif CASE == 105  // expect: std::reference_wrappers hold addresses
    return fcs_compute(frames_refs);
#elif CASE == 106  // expect: std::reference_wrappers hold addresses
    return fcs_compute(&frames_refs, 1);
#elif CASE == 107  // expect: copy them into an ordinary buffer
    return fcs_compute(&device_buffer, sizeof device_buffer);
#elif CASE == 108  // expect: its elements are wider than a byte
    return fcs_compute(std::vector<colour>{colour::green});
    // given: elements = std::vector<colour>{colour::green}
    // meant: {0x01, 0x00}
#endif
}
// NOLINTEND(readability-function-size)
#endif
