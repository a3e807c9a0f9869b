/* fcs_crc.h: the IEEE 802.3 frame check sequence (CRC-32) for C and any C++, bytes and a count. */
/* SPDX-License-Identifier: MIT */
#ifndef FCS_CRC_H
#define FCS_CRC_H

#include <stddef.h>
#include <stdint.h>

/* The module's version, written here alone: a copy of the module carries it, and the build,
 * the Arduino library and the manual page read it from this header. */
/* NOLINTBEGIN(cppcoreguidelines-macro-usage): C has no constexpr, and #if needs macros */
#define FCS_CRC_VERSION_MAJOR 3
#define FCS_CRC_VERSION_MINOR 11
#define FCS_CRC_VERSION_PATCH 0
/* The same as a string, "3.11.0", made from the numbers above. */
#define FCS_CRC_VERSION_TEXT_(major, minor, patch) #major "." #minor "." #patch
#define FCS_CRC_VERSION_TEXT(major, minor, patch) FCS_CRC_VERSION_TEXT_(major, minor, patch)
#define FCS_CRC_VERSION \
    FCS_CRC_VERSION_TEXT(FCS_CRC_VERSION_MAJOR, FCS_CRC_VERSION_MINOR, FCS_CRC_VERSION_PATCH)
/* NOLINTEND(cppcoreguidelines-macro-usage) */

/* The value fcs_compute gives over any frame followed by its correct FCS in wire order. */
#define FCS_RESIDUE UINT32_C(0x2144DF1C)

/* Byte `index` (0 to 3) of the FCS `value` in the order the bytes follow the frame on the
 * wire: the least significant byte first. C++ takes one cast, in its own spelling, so that
 * code built with -Wold-style-cast can include this header, and no cast of a value to the
 * type it has, which -Wuseless-cast reports: the shift needs neither operand converted, and
 * bits above the 32nd never reach the byte kept. */
#ifdef __cplusplus
/* NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the one spelling for C and C++ callers */
#define FCS_WIRE_BYTE(value, index) (static_cast<uint8_t>((value) >> (8 * (index))))
#else
#define FCS_WIRE_BYTE(value, index) ((uint8_t)((uint32_t)(value) >> (8u * (unsigned)(index))))
#endif

/* A dropped result warns. GCC's attribute, used in C and before C++17, is not silenced by a
 * cast to void: a result dropped on purpose is written (void)!fcs_compute(bytes, count),
 * which every compiler takes without a word. */
#if defined(__cplusplus) && __cplusplus >= 201703L
#define FCS_CRC_NODISCARD [[nodiscard]]
#elif defined(__GNUC__)
#define FCS_CRC_NODISCARD __attribute__((__warn_unused_result__))
#else
#define FCS_CRC_NODISCARD
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
#define FCS_CRC_NOEXCEPT noexcept
#elif defined(__cplusplus)
#define FCS_CRC_NOEXCEPT throw()
#else
#define FCS_CRC_NOEXCEPT
#endif

/* Built as a shared library, the library exports its interface and nothing else; the
 * build defines FCS_CRC_BUILDING_SHARED for that and only that compilation, so that a static
 * build keeps the visibility its own build gives it. */
#if defined(FCS_CRC_BUILDING_SHARED) && defined(__GNUC__)
#define FCS_CRC_API __attribute__((__visibility__("default")))
#else
#define FCS_CRC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The bytes are `const void *` so that a C caller passes a buffer of char, unsigned char
 * or uint8_t as it holds it, without a cast; each byte is read as an unsigned 8-bit value.
 * `count` is in bytes, whatever the buffer's element type. A null `bytes` with a `count`
 * of 0 is valid and reads nothing; with any other count, `bytes` must point to that many
 * readable bytes, and a null pointer is undefined behaviour, as it is for memcpy. */

/* Returns the FCS of `count` bytes: equal to the standard CRC-32 (reflected polynomial
 * 0xEDB88320, preset all ones, result complemented); 0 for no bytes. */
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_compute(const void *bytes,
                                                   size_t count) FCS_CRC_NOEXCEPT;

/* Continues the FCS `value` of some bytes over the `count` bytes that follow them, so
 * fcs_update(fcs_compute(a, n), b, m) is the FCS of a followed by b, and
 * fcs_compute(bytes, count) == fcs_update(0, bytes, count). */
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_update(uint32_t value, const void *bytes,
                                                  size_t count) FCS_CRC_NOEXCEPT;

#if defined(__AVR__)
/* On AVR, the same over bytes in program memory, as a bootloader checks an application image or
 * firmware a table or frame kept in flash: each gives what fcs_compute and fcs_update give over
 * the same bytes in SRAM. `bytes` is a PROGMEM address, which, as for pgm_read_byte, lies in
 * the low 64 KiB of flash; `address` is anywhere in flash, as pgm_get_far_address gives it,
 * and `count` is 32 bits, which covers the 256 KiB of an ATmega2560. RAMPZ is left as it was. */
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_compute_flash(const void *bytes,
                                                         size_t count) FCS_CRC_NOEXCEPT;
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_update_flash(uint32_t value, const void *bytes,
                                                        size_t count) FCS_CRC_NOEXCEPT;
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_compute_flash_far(uint32_t address,
                                                             uint32_t count) FCS_CRC_NOEXCEPT;
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_update_flash_far(uint32_t value, uint32_t address,
                                                            uint32_t count) FCS_CRC_NOEXCEPT;
#endif

/* The 16 look-up entries, one per nibble value, with the CRC's preset and final complement
 * folded in, so that the running value needs neither. On AVR they stay in flash unless the
 * module is compiled with FCS_CRC_AVR_TABLE_IN_SRAM=1: read them there with pgm_read_dword. */
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays, modernize-avoid-c-arrays): C's own type */
extern FCS_CRC_API const uint32_t fcs_nibble_table[16];

/* Returns the FCS of some bytes followed by others, given `first`, the FCS of the first
 * bytes, and `second`, the FCS of exactly `second_length` bytes that follow them (so 0
 * when `second_length` is 0). Whatever the values, the result is first * x^(8 *
 * second_length) + second modulo the generator: a `second` that breaks the contract is
 * xored into the result as it is, so fcs_combine(a, b, 0) is a ^ b. */
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_combine(uint32_t first, uint32_t second,
                                                   uint64_t second_length) FCS_CRC_NOEXCEPT;

/* fcs_combine in two halves, for joining many pieces of one length: the operator for a
 * second piece of `second_length` bytes, x^(8 * second_length) modulo the generator held
 * as an FCS value is, made once, then applied to each pair:
 * fcs_combine_apply(a, b, fcs_combine_operator(n)) == fcs_combine(a, b, n). */
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_combine_operator(uint64_t second_length)
    FCS_CRC_NOEXCEPT;
FCS_CRC_NODISCARD FCS_CRC_API uint32_t fcs_combine_apply(uint32_t first, uint32_t second,
                                                         uint32_t length_operator) FCS_CRC_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* FCS_CRC_H */
