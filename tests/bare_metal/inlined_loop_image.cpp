// inlined_loop_image: AVR's assembly loops, built with link-time optimisation as the Arduino IDE
// builds, where a "memory" clobber left out would break them: the compiler, seeing the asm read
// no memory, would take the loop, inlined or kept as a function of its own (avr-gcc 5.4 keeps a
// clone of it for these arguments here), to read none, and drop or reuse what it may.
// - SRAM: the loop over bytes the caller writes just before and rewrites just after; without
//   the clobber the first bytes need never be stored, since nothing else reads them before they
//   are rewritten. The public entry is not inlined by avr-gcc 5.4 even with -flto (it stays one
//   function), so the image calls the loop itself, through the module's own header.
// - Flash: a page the image writes with spm, as a bootloader writes an application, and reads
//   through the public entry before and after writing it again; without the clobber the second
//   call is taken for the first. This half runs where the build sets FCS_TEST_FLASH_WRITES: on
//   the ATmega parts, whose bootloader's read-while-write section simavr 1.6 writes with spm; it
//   has no self-programming for an ATtiny85, where spm never ends. Both shift paths share each
//   asm's operands and clobbers.
// SPDX-License-Identifier: MIT
#include <stddef.h>
#include <stdint.h>

#include <avr/boot.h>
#include <avr/pgmspace.h>

#include "bare_metal.h"
#include "fcs_crc.h"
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

#if FCS_TEST_FLASH_WRITES
// spm erases and writes whole pages, so the bytes are one, aligned to one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays, hicpp-avoid-c-arrays, modernize-avoid-c-arrays)
static const uint8_t flash_page[SPM_PAGESIZE] PROGMEM
    __attribute__((__aligned__(SPM_PAGESIZE))) = {};

// The page's first frame_length bytes become the digits from '1', or zeros; the rest 0xFF, as
// erased flash reads.
static void write_flash_page(bool digits) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a flash address as a number
    const auto address = reinterpret_cast<uint16_t>(&flash_page[0]);
    boot_page_erase(address);
    boot_spm_busy_wait();
    for (uint16_t i = 0; i < SPM_PAGESIZE; i += 2) {
        uint16_t word = 0xFFFFu;
        if (i < frame_length) {
            const uint16_t low = digits ? static_cast<uint16_t>('1' + i) : 0u;
            const uint16_t high = i + 1 >= frame_length ? 0xFFu
                                  : digits              ? static_cast<uint16_t>('2' + i)
                                                        : 0u;
            word = static_cast<uint16_t>(low | high << 8);
        }
        boot_page_fill(address + i, word);
    }
    boot_page_write(address);
    boot_spm_busy_wait();
    boot_rww_enable();
}
#endif

extern "C" int image_main(void) {
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = static_cast<uint8_t>('1' + i);
    }
    const uint32_t digits = FCS_TEST_UPDATE(0, &frame[0], frame_length);
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = 0;
    }
    const uint32_t zeros = FCS_TEST_UPDATE(0, &frame[0], frame_length);
    bool passed = digits == 0xCBF43926u && zeros == 0xE60914AEu;
#if FCS_TEST_FLASH_WRITES
    write_flash_page(true);
    const uint32_t digits_in_flash = fcs_compute_flash(&flash_page[0], frame_length);
    write_flash_page(false);
    const uint32_t zeros_in_flash = fcs_compute_flash(&flash_page[0], frame_length);
    passed = passed && digits_in_flash == 0xCBF43926u && zeros_in_flash == 0xE60914AEu;
#endif
    console_write_text(passed ? TEXT("inlined loop image: all checks passed\n")
                              : TEXT("inlined loop image: checks FAILED\n"));
    return passed ? 0 : 1;
}
