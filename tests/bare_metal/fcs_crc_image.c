/* fcs_crc_image: the CRC module's checks on a bare-metal target, in C over fcs_crc.h alone, so
 * that every board runs it, with or without a C++ library; the CRC's definition is compiled
 * there as its oracle. */
/* SPDX-License-Identifier: MIT */
#include <stddef.h>
#include <stdint.h>

#if defined(__AVR__)
#include <avr/io.h>
#include <avr/pgmspace.h>
#endif

#include "bare_metal.h"
#include "fcs_crc.h"

static const uint8_t sample_frame_and_fcs[22] = {
    0xFF, 0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
    0x06, 0x01, 0x02, 0xAA, 0x01, 0x02, 0x03, 0xBD, 0x9B, 0xAC, 0x54,
};

/* Room for every start 0 to 3 with every length to 160, and for the split input: 300 bytes,
 * small enough for an ATmega328P's 2 KiB; 256 where the SRAM is 512 bytes (an ATtiny85's),
 * which leaves the stack its 120 bytes beside the table in SRAM and still takes lengths past
 * 255. The image keeps its state as firmware does, in static storage that no other file sees. */
#if defined(__AVR__) && RAMEND + 1 - RAMSTART < 1024
enum { longest = 160, split_length = 256 };
#else
enum { longest = 160, split_length = 300 };
#endif
/* NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables) */
static uint8_t buffer[split_length + 4];

static unsigned failures = 0;
/* NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables) */

/* Says which check failed and with what; a check that passes says nothing. Its name is text
 * as TEXT makes it. */
static void check(const char *name, uint32_t got, uint32_t expected) {
    if (got == expected) {
        return;
    }
    ++failures;
    console_write_text(name);
    console_write_text(TEXT(": got "));
    console_write_hex(got);
    console_write_text(TEXT(", expected "));
    console_write_hex(expected);
    console_write_text(TEXT("\n"));
}

/* The IEEE 802.3 CRC-32 as polynomial division, from its definition rather than any table:
 * each byte sent least significant bit first, divided by the unreflected generator, the
 * register preset to all ones and the remainder complemented. Its x^31 coefficient goes
 * out first, so it becomes bit 0 of the value, the byte order in which the FCS follows. */
static uint32_t crc32_by_definition(const uint8_t *bytes, size_t count) {
    uint32_t remainder = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            const uint32_t incoming = (uint32_t)(bytes[i] >> bit) & 1u;
            const uint32_t outgoing = remainder >> 31;
            remainder <<= 1;
            if ((incoming ^ outgoing) != 0) {
                remainder ^= 0x04C11DB7u;
            }
        }
    }
    uint32_t reflected = 0;
    for (unsigned bit = 0; bit < 32; ++bit) {
        reflected |= ((~remainder >> bit) & 1u) << (31u - bit);
    }
    return reflected;
}

/* xorshift32: the same inputs at every optimisation level and on every target. */
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the generator's state */
static uint32_t random_state = 0x54AC9BBDu;
static uint32_t next_random(void) {
    random_state ^= random_state << 13;
    random_state ^= random_state >> 17;
    random_state ^= random_state << 5;
    return random_state;
}

static void fill_at_random(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        buffer[i] = (uint8_t)next_random();
    }
}

#if FCS_TEST_TABLE_IN_RAM || FCS_TEST_TABLE_IN_FLASH
/* The bounds of the data that start-up copies to RAM, from the board's linker script, by the
 * names linkers give them. */
/* NOLINTNEXTLINE(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp) */
extern const char __data_start[], __data_end[];

/* Compared as addresses: as pointers, the table and the data are different objects. */
static uint32_t table_is_in_ram(void) {
    const uintptr_t table = (uintptr_t)fcs_nibble_table;
    return table >= (uintptr_t)__data_start && table < (uintptr_t)__data_end ? 1u : 0u;
}
#endif

static void check_known_values(void) {
#if FCS_TEST_TABLE_IN_RAM
    check(TEXT("fcs_nibble_table with the data copied to RAM"), table_is_in_ram(), 1);
#elif FCS_TEST_TABLE_IN_FLASH
    check(TEXT("fcs_nibble_table left in flash"), table_is_in_ram(), 0);
#endif
#if FCS_TEST_TABLE_IN_FLASH && defined(__AVR__)
    /* lpm reads the low 64 KiB alone: above, every entry would be read from 64 KiB below. */
    check(TEXT("fcs_nibble_table within lpm's reach"),
          pgm_get_far_address(fcs_nibble_table) < 0x10000u ? 1u : 0u, 1);
#endif
    check(TEXT("empty input"), fcs_compute(NULL, 0), 0);
    check(TEXT("123456789"), fcs_compute("123456789", 9), 0xCBF43926u);
    check(TEXT("sample frame"), fcs_compute(sample_frame_and_fcs, 18), 0x54AC9BBDu);
    check(TEXT("sample frame and its FCS"), fcs_compute(sample_frame_and_fcs, 22), FCS_RESIDUE);
    check(TEXT("resumed after the first byte"),
          fcs_update(fcs_compute(sample_frame_and_fcs, 1), sample_frame_and_fcs + 1, 17),
          0x54AC9BBDu);
}

/* Every split of one input, through fcs_update and through fcs_combine, and its FCS
 * appended in wire order leaving the residue. */
static void check_every_split(void) {
    fill_at_random(split_length);
    const uint32_t expected = crc32_by_definition(buffer, split_length);
    for (size_t split = 0; split <= split_length; ++split) {
        const uint32_t head = fcs_compute(buffer, split);
        const size_t tail_length = split_length - split;
        check(TEXT("fcs_update at a split"), fcs_update(head, buffer + split, tail_length),
              expected);
        check(TEXT("fcs_combine at a split"),
              fcs_combine(head, fcs_compute(buffer + split, tail_length), tail_length), expected);
    }
    for (unsigned k = 0; k < 4; ++k) {
        buffer[split_length + k] = FCS_WIRE_BYTE(expected, k);
    }
    check(TEXT("an input followed by its FCS"), fcs_compute(buffer, split_length + 4), FCS_RESIDUE);
}

/* Every start from a word boundary and every length to 160: the bytes before the first
 * boundary, the words and the bytes after, each resumed from the FCS of a prefix too. */
static void check_every_start_and_length(void) {
    fill_at_random(longest + 3);
    for (size_t start = 0; start < 4; ++start) {
        for (size_t length = 0; length <= longest; ++length) {
            const uint8_t *input = buffer + start;
            const uint32_t expected = crc32_by_definition(input, length);
            check(TEXT("start and length"), fcs_compute(input, length), expected);
            const size_t split = length / 3;
            check(TEXT("start, length and a resume"),
                  fcs_update(fcs_compute(input, split), input + split, length - split), expected);
        }
    }
}

#if defined(__AVR__)
/* Bytes in flash, as firmware keeps a frame template or constants there, and the image's own
 * flash, its vectors and code, for every start and length: each checked against the definition
 * over a copy that avr-libc's own reads make, and through the near and the far entry alike. */
static const uint8_t digits_in_flash[9] PROGMEM = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

/* NOLINTNEXTLINE(bugprone-easily-swappable-parameters): where, then how many, as the module's */
static void copy_from_flash(uint32_t address, size_t count) {
    for (size_t i = 0; i < count; ++i) {
#if defined(__AVR_HAVE_ELPM__)
        buffer[i] = pgm_read_byte_far(address + i);
#else
        buffer[i] = pgm_read_byte((uint16_t)(address + i));
#endif
    }
}

/* The FCS of `count` bytes of flash at `address`, given `expected` from the copy, through every
 * entry, whole and resumed after `split` bytes. Near addresses only below 64 KiB. */
/* NOLINTNEXTLINE(bugprone-easily-swappable-parameters): where, how many, then the split */
static void check_flash_bytes(uint32_t address, size_t count, size_t split, uint32_t expected) {
    const uint32_t head = crc32_by_definition(buffer, split);
    check(TEXT("fcs_compute_flash_far"), fcs_compute_flash_far(address, count), expected);
    check(TEXT("fcs_update_flash_far resumed"),
          fcs_update_flash_far(head, address + split, count - split), expected);
    if (address + count <= 0x10000u) {
        /* A PROGMEM pointer is the flash address, which only a cast can make from a number. */
        /* NOLINTNEXTLINE(performance-no-int-to-ptr) */
        const uint8_t *bytes = (const uint8_t *)(uintptr_t)address;
        check(TEXT("fcs_compute_flash"), fcs_compute_flash(bytes, count), expected);
        check(TEXT("fcs_update_flash resumed"),
              fcs_update_flash(head, bytes + split, count - split), expected);
    }
}

/* Every start 0 to 3 from `base` and every length to 160, and every split of the split length. */
static void check_flash_from(uint32_t base) {
    for (uint32_t start = 0; start < 4; ++start) {
        for (size_t length = 0; length <= longest; ++length) {
            copy_from_flash(base + start, length);
            check_flash_bytes(base + start, length, length / 3,
                              crc32_by_definition(buffer, length));
        }
    }
    copy_from_flash(base, split_length);
    const uint32_t expected = crc32_by_definition(buffer, split_length);
    for (size_t split = 0; split <= split_length; ++split) {
        check_flash_bytes(base, split_length, split, expected);
    }
}

static void check_bytes_in_flash(void) {
    check(TEXT("123456789 in flash"), fcs_compute_flash(digits_in_flash, 9), 0xCBF43926u);
    check(TEXT("123456789 in flash, far"),
          fcs_compute_flash_far(pgm_get_far_address(digits_in_flash), 9), 0xCBF43926u);
    check(TEXT("no bytes in flash"), fcs_update_flash(0x54AC9BBDu, digits_in_flash, 0),
          0x54AC9BBDu);
    check(TEXT("no bytes in flash, far"), fcs_update_flash_far(0x54AC9BBDu, 0, 0), 0x54AC9BBDu);
    check_flash_from(0);
}
#endif

#if FCS_TEST_FAR_FLASH
/* The end of the image's code, which the linker script defines; the code comes after the 90 KB
 * of other flash data, above 64 KiB. */
/* NOLINTNEXTLINE(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp) */
extern const char _etext[];

/* The FCS of `count` bytes of flash at `address`, through fcs_update over copies in SRAM that
 * avr-libc's reads make (fcs_update is checked against the definition above). */
/* NOLINTNEXTLINE(bugprone-easily-swappable-parameters): where, then how many, as the module's */
static uint32_t fcs_of_copies(uint32_t address, uint32_t count) {
    uint32_t fcs = 0;
    for (uint32_t done = 0; done < count; done += split_length) {
        const size_t piece = count - done < split_length ? (size_t)(count - done) : split_length;
        copy_from_flash(address + done, piece);
        fcs = fcs_update(fcs, buffer, piece);
    }
    return fcs;
}

/* Past lpm's reach: from below 64 KiB across it, over the code above it, and in one call the
 * whole image and counts on either side of the loop's 16 bits (65535 near; 65536 from two
 * starts, one pass), which the far entry takes in more than one pass. Whatever the caller left
 * in RAMPZ, each entry reads where it is told, and leaves it. */
static void check_bytes_in_far_flash(void) {
    const uint32_t end = pgm_get_far_address(_etext);
    check(TEXT("the image's code ends above 64 KiB"),
          end > 0x10000u + 2u * (uint32_t)split_length ? 1u : 0u, 1);
    check_flash_from(0x10000u - longest / 2);
    check_flash_from(end - split_length - 4);
    RAMPZ = 1;
    check(TEXT("the whole image"), fcs_compute_flash_far(0, end), fcs_of_copies(0, end));
    check(TEXT("65536 bytes"), fcs_compute_flash_far(0, 0x10000u), fcs_of_copies(0, 0x10000u));
    check(TEXT("65536 bytes from 3"), fcs_compute_flash_far(3, 0x10000u),
          fcs_of_copies(3, 0x10000u));
    /* NOLINTNEXTLINE(performance-no-int-to-ptr): flash address 1, as a PROGMEM pointer */
    const uint8_t *second_byte = (const uint8_t *)(uintptr_t)1;
    check(TEXT("65535 bytes, near"), fcs_compute_flash(second_byte, 0xFFFFu),
          fcs_of_copies(1, 0xFFFFu));
    check(TEXT("123456789 in flash, RAMPZ set"), fcs_compute_flash(digits_in_flash, 9),
          0xCBF43926u);
    check(TEXT("RAMPZ as the caller left it"), RAMPZ, 1);
    RAMPZ = 0;
}
#endif

int image_main(void) {
    check_known_values();
    check_every_split();
    check_every_start_and_length();
#if defined(__AVR__)
    check_bytes_in_flash();
#endif
#if FCS_TEST_FAR_FLASH
    check_bytes_in_far_flash();
#endif
    console_write_text(failures == 0 ? TEXT("fcs_crc image: all checks passed\n")
                                     : TEXT("fcs_crc image: checks FAILED\n"));
    return failures == 0 ? 0 : 1;
}
