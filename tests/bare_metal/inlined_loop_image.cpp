// inlined_loop_image: AVR's assembly loops inlined into their caller, as link-time optimisation
// may place them, over bytes the caller writes just before and rewrites just after: in SRAM,
// and in flash, which a bootloader writes a page at a time with spm. The asm says that it reads
// memory; were that left out, the compiler could keep the first bytes in SRAM in registers, or
// never store them, since nothing else reads them before they are rewritten, and it could take
// the second read of the same flash address for the first, since nothing it sees changes its
// inputs. The public entries are not inlined by avr-gcc 5.4 even with -flto (each stays one
// function), so the image calls the loops themselves, through the module's own header. The
// flash half runs on parts with a read-while-write section, the ATmega parts' bootloaders', whose
// spm simavr 1.6 emulates; on an ATtiny85 it has no self-programming, and spm never ends there.
// Both loops' shift paths share their asm statements' operands and clobbers.
// SPDX-License-Identifier: MIT
#include <stddef.h>
#include <stdint.h>

#if defined(__AVR__)
#include <avr/boot.h>
#include <avr/pgmspace.h>
#endif

#include "bare_metal.h"
#include "fcs_crc_avr.h"
#include "fcs_crc_config.h"

enum { frame_length = 9 };
// The frame the loops read, as firmware keeps one: no C++ library, no std::array.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables, cppcoreguidelines-avoid-c-arrays)
// NOLINTBEGIN(hicpp-avoid-c-arrays, modernize-avoid-c-arrays)
static uint8_t frame[frame_length];
// NOLINTEND(hicpp-avoid-c-arrays, modernize-avoid-c-arrays)
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables, cppcoreguidelines-avoid-c-arrays)

#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
static inline __attribute__((__always_inline__)) uint32_t frame_fcs() {
    return fcs_crc_avr_update_bytes(0, &frame[0], frame_length);
}
#elif defined(__clang__)
// clang for AVR knows no lpm Rd, Z+: its analysis of this image reads the public entries.
static inline uint32_t frame_fcs() { return fcs_compute(&frame[0], frame_length); }
#else
#error "the image tests the assembly loop, which this part or setting does not take"
#endif

#if defined(RWWSRE)
// A page of flash the image rewrites, as a bootloader writes an application: spm erases and
// writes whole pages, so it is one, aligned to one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays, hicpp-avoid-c-arrays, modernize-avoid-c-arrays)
static const uint8_t flash_page[SPM_PAGESIZE] PROGMEM
    __attribute__((__aligned__(SPM_PAGESIZE))) = {};

#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
static inline __attribute__((__always_inline__)) uint32_t page_fcs() {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a flash address as a number
    auto address = reinterpret_cast<uint16_t>(&flash_page[0]);
    return fcs_crc_avr_update_flash_bytes(0, &address, frame_length);
}
#else
static inline uint32_t page_fcs() { return fcs_compute_flash(&flash_page[0], frame_length); }
#endif

// The page's first bytes become the frame's, the rest 0xFF, as erased flash reads.
static void write_frame_to_flash() {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a flash address as a number
    const auto address = reinterpret_cast<uint16_t>(&flash_page[0]);
    boot_page_erase(address);
    boot_spm_busy_wait();
    for (size_t i = 0; i < SPM_PAGESIZE; i += 2) {
        const uint16_t low = i < frame_length ? frame[i] : 0xFFu;
        const uint16_t high = i + 1 < frame_length ? frame[i + 1] : 0xFFu;
        boot_page_fill(address + i, static_cast<uint16_t>(low | high << 8));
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
    const uint32_t digits = frame_fcs();
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = 0;
    }
    const uint32_t zeros = frame_fcs();
    bool passed = digits == 0xCBF43926u && zeros == 0xE60914AEu;
#if defined(RWWSRE)
    // The same in flash: the digits written and read, then zeros written and read.
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = static_cast<uint8_t>('1' + i);
    }
    write_frame_to_flash();
    const uint32_t digits_in_flash = page_fcs();
    for (size_t i = 0; i < frame_length; ++i) {
        frame[i] = 0;
    }
    write_frame_to_flash();
    const uint32_t zeros_in_flash = page_fcs();
    passed = passed && digits_in_flash == 0xCBF43926u && zeros_in_flash == 0xE60914AEu;
#endif
    console_write_text(passed ? TEXT("inlined loop image: all checks passed\n")
                              : TEXT("inlined loop image: checks FAILED\n"));
    return passed ? 0 : 1;
}
