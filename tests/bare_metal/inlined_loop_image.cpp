// inlined_loop_image: AVR's assembly loop inlined into its caller, as link-time optimisation
// may place it, over bytes the caller writes just before and rewrites just after. The asm says
// that it reads memory; were that left out, the compiler could keep the first bytes in
// registers, or never store them, since nothing else reads them before they are rewritten. The
// public entry is not inlined by avr-gcc 5.4 even with -flto (it stays one function), so the
// image calls the loop itself, through the module's own header.
// SPDX-License-Identifier: MIT
#include <stddef.h>
#include <stdint.h>

#include "bare_metal.h"
#include "fcs_crc_avr.h"
#include "fcs_crc_config.h"

#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
#define FCS_TEST_UPDATE fcs_crc_avr_update_bytes
#elif defined(__clang__)
// clang for AVR knows no lpm Rd, Z+: its analysis of this image reads the public entry.
#define FCS_TEST_UPDATE fcs_update
#else
#error "the image tests the assembly loop, which this part or setting does not take"
#endif

enum { frame_length = 9 };
// The frame the loop reads, as firmware keeps one: no C++ library, no std::array.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables, cppcoreguidelines-avoid-c-arrays)
// NOLINTBEGIN(hicpp-avoid-c-arrays, modernize-avoid-c-arrays)
static uint8_t frame[frame_length];
// NOLINTEND(hicpp-avoid-c-arrays, modernize-avoid-c-arrays)
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables, cppcoreguidelines-avoid-c-arrays)

extern "C" int image_main(void) {
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = static_cast<uint8_t>('1' + i);
    }
    const uint32_t digits = FCS_TEST_UPDATE(0, &frame[0], frame_length);
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = 0;
    }
    const uint32_t zeros = FCS_TEST_UPDATE(0, &frame[0], frame_length);
    const bool passed = digits == 0xCBF43926u && zeros == 0xE60914AEu;
    console_write_text(passed ? TEXT("inlined loop image: all checks passed\n")
                              : TEXT("inlined loop image: checks FAILED\n"));
    return passed ? 0 : 1;
}
