// Calls that must not compile, one per CASE: each names no length of its own. CASE 0 is the
// same file's control, which must compile.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"

#include <cstdint>

// The sample frame as C code holds it, full of the zero bytes that would end a C string.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays)
char frame[18] = {'\xFF', '\xDE', '\xAD', '\xBE', '\xEF', 0,      1, 2, 3,
                  4,      5,      6,      1,      2,      '\xAA', 1, 2, 3};
const char const_frame[18] = {'\xFF', '\xDE', '\xAD', '\xBE', '\xEF', 0,      1, 2, 3,
                              4,      5,      6,      1,      2,      '\xAA', 1, 2, 3};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays)

std::uint32_t refused_call() {
#if CASE == 0
    return fcs_compute(frame, sizeof frame) ^ fcs_compute(const_frame, sizeof const_frame);
#elif CASE == 1
    return fcs_compute(frame);
#elif CASE == 2
    return fcs_compute(const_frame);
#elif CASE == 3
    return fcs_compute("123456789");
#elif CASE == 4
    return fcs_update(0, frame);
#elif CASE == 5
    return fcs_update(0, "56789");
#elif CASE == 6
    const char* text = const_frame;
    return fcs_compute(text);
#elif CASE == 7
    char* bytes = frame;
    return fcs_update(0, bytes);
#endif
}
