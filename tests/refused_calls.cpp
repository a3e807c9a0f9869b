// Calls that must not compile, one per CASE, each with the words the first line of its
// diagnostic must show to say what to write instead. CASE 0 is the same file's control: the
// right calls, which must compile, the spellings the refusals give among them.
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

// The sample frame as C code holds it, full of the zero bytes that would end a C string, and
// the buffers such code keeps, writable and at file scope.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays)
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
char frame[18] = {'\xFF', '\xDE', '\xAD', '\xBE', '\xEF', 0,      1, 2, 3,
                  4,      5,      6,      1,      2,      '\xAA', 1, 2, 3};
const char const_frame[18] = {'\xFF', '\xDE', '\xAD', '\xBE', '\xEF', 0,      1, 2, 3,
                              4,      5,      6,      1,      2,      '\xAA', 1, 2, 3};
char8_t utf8_text[9] = {u8'1', u8'2', u8'3', u8'4', u8'5', u8'6', u8'7', u8'8', u8'9'};
volatile std::uint8_t device_buffer[18] = {};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// An Ethernet header as C code lays it out: no padding, but not one byte an element either.
struct header {
    std::uint8_t destination[6];
    std::uint8_t source[6];
    std::uint16_t type;
};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)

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

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, readability-function-size)
std::uint32_t refused_call(const std::vector<std::uint8_t>& frames, const std::string& text,
                           std::span<const std::uint8_t> view, const header& plain,
                           const std::vector<std::uint16_t>& samples, const opaque* unknown,
                           std::size_t count) {
    // What only the refused cases use is marked so for the control case.
    const padded padded_value{};
    [[maybe_unused]] const padded pads[2] = {};
    const measured measured_value{};
    const flags flags_value{};
    const nothing nothing_value{};
    const float levels[4] = {};
    [[maybe_unused]] const float level = 0.5F;
    const auto frames_ref = std::cref(frames);
    [[maybe_unused]] const pair16 pairs[3] = {};
    [[maybe_unused]] const pair16 pair{};
    [[maybe_unused]] const std::vector<pair16> pair_vector(2);
    [[maybe_unused]] const std::array<std::uint16_t, 3> words{};
    [[maybe_unused]] const std::array<pair16, 2> pair_array{};
    [[maybe_unused]] const std::uint16_t halves[3] = {};
    const std::uint32_t word = 0;
    [[maybe_unused]] const colour colours[2] = {};
    [[maybe_unused]] const colour one_colour = colour::green;
    [[maybe_unused]] const std::vector<bool> bits(8);
    const std::deque<std::uint8_t> pieces(4);
    const std::array<std::uint8_t, 18> byte_array{};
    const std::uint8_t bytes_frame[18] = {};
    const signed char signed_bytes[4] = {};
    const std::int8_t small_integers[4] = {};
    const bool truths[4] = {};
    const octet octets[2] = {};
    const tagged_byte tagged[2] = {};
    const std::byte raw[4] = {};
    const unsigned char unsigned_bytes[4] = {};
    [[maybe_unused]] const std::uint8_t rows[3][4] = {};
    [[maybe_unused]] const std::vector<std::array<std::uint8_t, 6>> addresses(2);
    [[maybe_unused]] const std::atomic<std::uint8_t> flags_byte{0};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-array-to-pointer-decay): as C passes it
    [[maybe_unused]] const volatile void* const device = device_buffer;
    const std::initializer_list<std::uint8_t> listed = {0x31, 0x32, 0x33};
#if CASE == 0
    // Each object pointed to one byte, all of it value, with a count, as C passes arrays,
    // decayed to pointers; any object through const void*, an opaque type; UTF-8 text as a
    // view; braced lists and initializer_lists of bytes; nothing as an empty span or a null
    // pointer with no count; and the refusals' own spellings.
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
    const std::uint16_t* const data = samples.data();
    return fcs_compute(frame, sizeof frame) ^ fcs_compute(const_frame, sizeof const_frame) ^
           fcs_compute(static_cast<const void*>(&const_frame), sizeof const_frame) ^
           fcs_compute(byte_array.data(), byte_array.size()) ^ fcs_compute(byte_array) ^
           fcs_compute(bytes_frame, sizeof bytes_frame) ^
           fcs_compute(signed_bytes, sizeof signed_bytes) ^
           fcs_update(0, small_integers, sizeof small_integers) ^
           fcs_compute(truths, sizeof truths) ^ fcs_compute(octets, sizeof octets) ^
           fcs_update(0, tagged, sizeof tagged) ^ fcs_compute(raw, sizeof raw) ^
           fcs_compute(unsigned_bytes, sizeof unsigned_bytes) ^
           fcs_compute(utf8_text, sizeof utf8_text) ^
           fcs_compute(static_cast<const void*>(&plain), sizeof plain) ^
           fcs_compute(frames.data(), frames.size()) ^ fcs_compute(text.data(), text.size()) ^
           fcs_compute(std::u8string_view{utf8_text, sizeof utf8_text}) ^
           fcs_compute(std::span<const std::uint8_t>{}) ^ fcs_compute(nullptr, 0) ^
           fcs_update(0, view.data(), view.size()) ^ fcs_compute(unknown, count) ^
           fcs_compute(std::as_bytes(std::span{samples})) ^
           fcs_compute(std::as_bytes(std::span{levels})) ^ fcs_compute(frames_ref.get()) ^
           fcs_compute(&padded_value.tag, sizeof padded_value.tag) ^
           fcs_compute(std::as_bytes(std::span{&measured_value.count, 1})) ^
           fcs_compute(std::as_bytes(std::span{data, count})) ^
           fcs_compute(static_cast<const void*>(data), count) ^
           fcs_update(0, std::as_bytes(std::span{data, count})) ^
           fcs_update(0, static_cast<const void*>(data), count) ^
           fcs_compute(std::to_array<std::uint8_t>({0x31, 0x32, 0x33})) ^
           fcs_compute(std::vector(pieces.begin(), pieces.end())) ^
           fcs_compute(std::as_bytes(std::span{&word, 1})) ^ fcs_compute(listed) ^
           fcs_update(0, {std::byte{0x31}, std::byte{0x32}}) ^ fcs_compute({'1', '2'}) ^
           fcs_compute(std::span{view.begin(), view.end()}) ^
           fcs_compute(std::span{frames}.first(count)) ^
           fcs_compute(std::span{frames.begin(), count}) ^
           fcs_update(0, std::span{frames.begin(), count}) ^
           static_cast<std::uint32_t>(flags_value.ready) ^
           static_cast<std::uint32_t>(sizeof nothing_value);
    // NOLINTEND(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
#elif CASE == 1   // expect: std::string_view{text}
    return fcs_compute(frame);
#elif CASE == 2   // expect: std::string_view{text}
    return fcs_compute(const_frame);
#elif CASE == 3   // expect: std::string_view{text}
    return fcs_compute("123456789");
#elif CASE == 4   // expect: std::string_view{text}
    return fcs_update(0, frame);
#elif CASE == 5   // expect: std::string_view{text}
    return fcs_update(0, "56789");
#elif CASE == 6   // expect: std::string_view{text}
    const char* characters = const_frame;
    return fcs_compute(characters);
#elif CASE == 7   // expect: std::string_view{text}
    char* bytes = frame;
    return fcs_update(0, bytes);
#elif CASE == 8   // expect: std::u8string_view{text}
    return fcs_compute(utf8_text);
#elif CASE == 9   // expect: std::u8string_view{text}
    return fcs_compute(u8"123456789");
#elif CASE == 10  // expect: std::u8string_view{text}
    const char8_t* characters = utf8_text;
    return fcs_update(0, characters);
#elif CASE == 11  // expect: for none write std::span<const std::uint8_t>{}
    return fcs_compute(nullptr);
#elif CASE == 12  // expect: for none write std::span<const std::uint8_t>{}
    return fcs_update(0x54AC9BBDu, nullptr);
#elif CASE == 13  // expect: for none write std::span<const std::uint8_t>{}
    return fcs_compute(0);
#elif CASE == 14  // expect: for none write std::span<const std::uint8_t>{}
    return fcs_compute(NULL);
#elif CASE == 15  // expect: give the bytes before it, fcs_update(value, data, count)
    return fcs_update(0, count);
#elif CASE == 16  // expect: give the bytes before it, fcs_compute(data, count)
    return fcs_compute(count);
#elif CASE == 17  // expect: for the bytes of a value v, std::as_bytes(std::span{&v, 1})
    return fcs_update(0, std::byte{0x31});
#elif CASE == 18  // expect: for the bytes of a value v, std::as_bytes(std::span{&v, 1})
    return fcs_compute(word);
#elif CASE == 19  // expect: a pointer alone has no count: write fcs_compute(data, count)
    return fcs_compute(frames.data());
#elif CASE == 20  // expect: a pointer alone has no count: write fcs_update(value, data, count)
    return fcs_update(0, view.data());
#elif CASE == 21  // expect: a pointer alone has no count: write fcs_compute(data, count)
    return fcs_compute(static_cast<const void*>(view.data()));
#elif CASE == 22  // expect: write std::to_array<std::uint8_t>({...})
    return fcs_compute({0x31, 0x32, 0x33});
#elif CASE == 23  // expect: write std::to_array<std::uint8_t>({...})
    return fcs_update(0, {0x31, 0x32, 0x33});
#elif CASE == 24  // expect: pass std::as_bytes(std::span{elements})
    return fcs_compute(samples);
#elif CASE == 25  // expect: pass std::as_bytes(std::span{elements})
    return fcs_update(0, std::span{samples});
#elif CASE == 26  // expect: pass std::as_bytes(std::span{elements})
    return fcs_compute(pair_array);
#elif CASE == 27  // expect: pass std::as_bytes(std::span{elements})
    return fcs_update(0, colours);
#elif CASE == 28  // expect: copy them into an ordinary buffer
    return fcs_compute(std::span<volatile char>{frame});
#elif CASE == 29  // expect: copy them into an ordinary buffer
    return fcs_update(0, std::span<const volatile std::uint8_t>{device_buffer});
#elif CASE == 30  // expect: copy them into an ordinary buffer
    return fcs_compute(device_buffer);
#elif CASE == 31  // expect: copy them into an ordinary buffer
    return fcs_compute(device_buffer, sizeof device_buffer);
#elif CASE == 32  // expect: std::vector<bool> holds bits, not bytes
    return fcs_compute(bits);
#elif CASE == 33  // expect: std::vector<bool> holds bits, not bytes
    return fcs_update(0, bits);
#elif CASE == 34  // expect: pass a copy, std::vector(elements.begin(), elements.end())
    return fcs_compute(pieces);
#elif CASE == 35  // expect: pass a copy, std::vector(elements.begin(), elements.end())
    return fcs_update(0, pieces);
#elif CASE == 36  // expect: pass the container or view itself
    return fcs_compute(&frames, frames.size());
#elif CASE == 37  // expect: pass the container or view itself
    return fcs_update(0, &text, text.size());
#elif CASE == 38  // expect: pass the container or view itself
    return fcs_compute(&view, view.size());
#elif CASE == 39  // expect: pass the container or view itself
    const std::string_view characters{text};
    return fcs_compute(&characters, characters.size());
#elif CASE == 40  // expect: pass the container or view itself
    const std::uint8_t* bytes = frames.data();
    return fcs_compute(&bytes, frames.size());
#elif CASE == 41  // expect: a std::reference_wrapper holds an address: pass what it refers to
    return fcs_compute(&frames_ref, sizeof frames_ref);
#elif CASE == 42  // expect: for elements write fcs_compute(std::as_bytes(std::span{data, count}))
    return fcs_compute(samples.data(), samples.size());
#elif CASE == 43  // expect: fcs_update(value, std::as_bytes(std::span{data, count}))
    return fcs_update(0, samples.data(), samples.size());
#elif CASE == 44  // expect: for bytes fcs_compute(static_cast<const void*>(data), bytes)
    return fcs_compute(halves, sizeof halves);
#elif CASE == 45  // expect: for bytes fcs_compute(static_cast<const void*>(data), bytes)
    return fcs_compute(&word, sizeof word);
#elif CASE == 46  // expect: for elements write fcs_compute(std::as_bytes(std::span{data, count}))
    return fcs_compute(pairs, 3);
#elif CASE == 47  // expect: for bytes fcs_update(value, static_cast<const void*>(data), bytes)
    return fcs_update(0, &pair, sizeof pair);
#elif CASE == 48  // expect: for elements write fcs_compute(std::as_bytes(std::span{data, count}))
    return fcs_compute(pair_vector.data(), pair_vector.size());
#elif CASE == \
    49  // expect: for their elements fcs_compute(std::as_bytes(std::span{&(*data)[0], count}))
    return fcs_compute(&words, words.size());
#elif CASE == 50  // expect: for their elements fcs_update(value,
                  // std::as_bytes(std::span{&(*data)[0], count}))
    return fcs_update(0, &pair_array, pair_array.size());
#elif CASE == 51  // expect: for elements write fcs_compute(std::as_bytes(std::span{data, count}))
    return fcs_compute(colours, 2);
#elif CASE == 52  // expect: for bytes fcs_update(value, static_cast<const void*>(data), bytes)
    return fcs_update(0, &one_colour, sizeof one_colour);
#elif CASE == 53  // expect: for bytes fcs_compute(static_cast<const void*>(data), bytes)
    return fcs_compute(&plain, sizeof plain);
#elif CASE == 54  // expect: equal floating-point values can differ in bytes
    return fcs_compute(levels, sizeof levels);
#elif CASE == \
    55  // expect: for their elements fcs_compute(std::as_bytes(std::span{&(*data)[0], count}))
    return fcs_compute(&levels, 4);
#elif CASE == \
    56  // expect: for their elements fcs_compute(std::as_bytes(std::span{&(*data)[0], count}))
    return fcs_compute(&halves, 3);
#elif CASE == 57  // expect: for bytes fcs_update(value, static_cast<const void*>(data), bytes)
    return fcs_update(0, &level, sizeof level);
#elif CASE == 58  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_compute(&padded_value, sizeof padded_value);
#elif CASE == 59  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_compute(&measured_value, sizeof measured_value);
#elif CASE == 60  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_update(0, &flags_value, sizeof flags_value);
#elif CASE == 61  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_update(0, pads, 2);
#elif CASE == 62  // expect: an empty type holds no value
    return fcs_compute(&nothing_value, sizeof nothing_value);
#elif CASE == 63  // expect: the value comes first: fcs_update(value, data, count)
    return fcs_update(frames.data(), frames.size(), 0u);
#elif CASE == 64  // expect: the value comes first: fcs_update(value, data, count)
    return fcs_update(view.data(), view.size());
#elif CASE == \
    65  // expect: the value comes first: fcs_update(value, data, count), or fcs_update(value,
    return fcs_update(view, 0u);
#elif CASE == 66  // expect: the bytes come before their count: fcs_compute(data, count)
    return fcs_compute(frames.size(), frames.data());
#elif CASE == 67  // expect: the bytes come before their count: fcs_update(value, data, count)
    return fcs_update(0, frames.size(), frames.data());
#elif CASE == 68  // expect: for arrays write fcs_compute(std::as_bytes(std::span{data, count}))
    return fcs_compute(rows, std::size(rows));
#elif CASE == 69  // expect: for bytes fcs_compute(static_cast<const void*>(data), bytes)
    return fcs_compute(&bytes_frame, sizeof bytes_frame);
#elif CASE == \
    70  // expect: for arrays write fcs_update(value, std::as_bytes(std::span{data, count}))
    return fcs_update(0, addresses.data(), addresses.size());
#elif CASE == 71  // expect: for bytes fcs_compute(static_cast<const void*>(data), bytes)
    return fcs_compute(&byte_array, sizeof byte_array);
#elif CASE == 72  // expect: std::as_bytes(std::span{v.data(), v.size()})
    return fcs_compute(L"123456789");
#elif CASE == 73  // expect: std::as_bytes(std::span{v.data(), v.size()})
    return fcs_update(0, u"56789");
#elif CASE == 74  // expect: pass it alone, fcs_compute(bytes), or a part of it
    return fcs_compute(frames, frames.size());
#elif CASE == 75  // expect: fcs_update(value, std::span{bytes}.first(count))
    return fcs_update(0, text, count);
#elif CASE == 76  // expect: a pair of iterators: write fcs_compute(std::span{first, last})
    return fcs_compute(view.begin(), view.end());
#elif CASE == 77  // expect: a pair of iterators: write fcs_update(value, std::span{first, last})
    return fcs_update(0, frames.data(), frames.data() + frames.size());
#elif CASE == 78  // expect: volatile or atomic bytes: copy them into an ordinary buffer
    return fcs_compute(device, sizeof device_buffer);
#elif CASE == 79  // expect: volatile or atomic bytes: copy them into an ordinary buffer
    return fcs_compute(&flags_byte, 1);
#elif CASE == 80  // expect: write std::to_array<std::uint8_t>({...})
    return fcs_update(0, {1, 2, 3});
#elif CASE == 81  // expect: from a contiguous one write fcs_compute(std::span{iterator, count})
    return fcs_compute(frames.begin(), count);
#elif CASE == 82  // expect: write fcs_update(value, std::span{iterator, count})
    return fcs_update(0, view.begin(), 5);
#elif CASE == 83  // expect: an empty braced list names no bytes: the FCS of none is 0
    return fcs_compute({});
#elif CASE == 84  // expect: and fcs_update(value, none) is value
    return fcs_update(0, {});
#endif
}
// NOLINTEND(cppcoreguidelines-avoid-c-arrays, readability-function-size)
