// Calls that must not compile, one per CASE, each with the words its diagnostic must show to
// say what to write instead. CASE 0 is the same file's control, which must compile.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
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

// An Ethernet header as C code lays it out.
struct header {
    std::uint8_t destination[6];
    std::uint8_t source[6];
    std::uint16_t type;
};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)

// Objects whose bytes are not all their value, and one whose bytes are.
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

std::uint32_t refused_call(const std::vector<std::uint8_t>& frames, const std::string& text,
                           std::span<const std::uint8_t> view, const header& plain,
                           const std::vector<std::uint16_t>& samples, const opaque* unknown,
                           std::size_t count) {
    const padded padded_value{};
    const measured measured_value{};
    const flags flags_value{};
    const nothing nothing_value{};
    const float levels[4] = {};  // NOLINT(cppcoreguidelines-avoid-c-arrays)
    const auto frames_ref = std::cref(frames);
#if CASE == 0
    // Pointers to bytes, to arrays of them and to plain structs, with a count; UTF-8 text
    // as a view; nothing as an empty span or a null pointer with no count. The arrays go as
    // C code passes them, decayed to pointers.
    // NOLINTBEGIN(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
    return fcs_compute(frame, sizeof frame) ^ fcs_compute(const_frame, sizeof const_frame) ^
           fcs_compute(&const_frame, sizeof const_frame) ^ fcs_compute(&plain, sizeof plain) ^
           fcs_compute(frames.data(), frames.size()) ^ fcs_compute(text.data(), text.size()) ^
           fcs_compute(std::u8string_view{utf8_text, sizeof utf8_text}) ^
           fcs_compute(std::span<const std::uint8_t>{}) ^ fcs_compute(nullptr, 0) ^
           fcs_update(0, view.data(), view.size()) ^ fcs_compute(unknown, count) ^
           fcs_compute(std::as_bytes(std::span{samples})) ^
           fcs_compute(std::as_bytes(std::span{levels})) ^ fcs_compute(frames_ref.get()) ^
           fcs_compute(&padded_value.tag, sizeof padded_value.tag) ^
           fcs_compute(std::as_bytes(std::span{&measured_value.count, 1})) ^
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
#elif CASE == 11  // expect: std::span<const std::uint8_t>{}
    return fcs_compute(nullptr);
#elif CASE == 12  // expect: std::span<const std::uint8_t>{}
    return fcs_compute(0);
#elif CASE == 13  // expect: std::span<const std::uint8_t>{}
    return fcs_compute(NULL);
#elif CASE == 14  // expect: std::span<const std::uint8_t>{}
    return fcs_update(0x54AC9BBDu, nullptr);
#elif CASE == 15  // expect: pass the container or view itself
    return fcs_compute(&frames, frames.size());
#elif CASE == 16  // expect: pass the container or view itself
    return fcs_update(0, &text, text.size());
#elif CASE == 17  // expect: pass the container or view itself
    return fcs_compute(&view, view.size());
#elif CASE == 18  // expect: pass the container or view itself
    const std::string_view characters{text};
    return fcs_compute(&characters, characters.size());
#elif CASE == 19  // expect: pass the container or view itself
    const std::uint8_t* bytes = frames.data();
    return fcs_compute(&bytes, frames.size());
#elif CASE == 20  // expect: copy them into an ordinary buffer
    return fcs_compute(std::span<volatile char>{frame});
#elif CASE == 21  // expect: copy them into an ordinary buffer
    return fcs_update(0, std::span<const volatile std::uint8_t>{device_buffer});
#elif CASE == 22  // expect: copy them into an ordinary buffer
    return fcs_compute(device_buffer);
#elif CASE == 23  // expect: copy them into an ordinary buffer
    return fcs_compute(device_buffer, sizeof device_buffer);
#elif CASE == 24  // expect: the count is in bytes: pass std::as_bytes(std::span{data, count})
    return fcs_compute(samples.data(), samples.size());
#elif CASE == 25  // expect: the count is in bytes: pass std::as_bytes(std::span{elements})
    return fcs_compute(samples);
#elif CASE == 26  // expect: the count is in bytes: pass std::as_bytes(std::span{elements})
    return fcs_update(0, std::span{samples});
#elif CASE == 27  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_compute(&padded_value, sizeof padded_value);
#elif CASE == 28  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_compute(&measured_value, sizeof measured_value);
#elif CASE == 29  // expect: (padding, floating-point members or unused bits of bit-fields)
    return fcs_update(0, &flags_value, sizeof flags_value);
#elif CASE == 30  // expect: an empty type holds no value
    return fcs_compute(&nothing_value, sizeof nothing_value);
#elif CASE == 31  // expect: equal floating-point values can differ in bytes
    return fcs_compute(levels, sizeof levels);
#elif CASE == 32  // expect: a std::reference_wrapper holds an address: pass what it refers to
    return fcs_compute(&frames_ref, sizeof frames_ref);
#elif CASE == 33  // expect: for a count, pass the pointer too, (data, count)
    return fcs_update(0, count);
#endif
}
