// fcs_crc_portable.h: the portable form of fcs_update: byte loop, word loop and streams.
// SPDX-License-Identifier: MIT
//
// Internal to the module, included by fcs_crc.cpp alone, which calls run_loop: the loop
// it runs is FCS_CRC_LOOP, as fcs_crc_config.h decides for the target. The loops are written
// once for every target, over the steps of fcs_crc_arith.h; each is proved against the byte
// loop at the foot of fcs_crc.cpp.
#ifndef FCS_CRC_PORTABLE_H
#define FCS_CRC_PORTABLE_H

#include <stddef.h>
#include <stdint.h>

#include "fcs_crc_arith.h"
#include "fcs_crc_config.h"

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)

namespace fcs_crc_detail {

// The byte loop, built for size, and the definition the proofs hold the others to. It is
// tested at its foot, as a do-while, since a loop tested at its head costs Thumb code a second
// branch per byte, and counts an index up to the count: over a pointer to the end, clang for
// Thumb-1 puts a compare in the loop; counting down, GCC spends a register copy.
static FCS_CRC_CONSTEXPR uint32_t update_bytes(uint32_t value, const uint8_t* bytes,
                                               size_t count) noexcept {
    if (count == 0) {
        return value;
    }
#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
    return fcs_crc_avr_update_bytes(value, bytes, count);
#else
    size_t index = 0;
    do {
        value ^= bytes[index];
        FCS_CRC_STEP_OVER_BYTE(value);
    } while (++index != count);
    return value;
#endif
}

#if FCS_CRC_AVR_PORT
// The byte loop over bytes in AVR's flash, at a 32-bit address, which reaches all of it: the
// same steps as update_bytes, each byte read with lpm, or past 64 KiB with elpm, which reads
// RAMPZ:Z; RAMPZ is the caller's whenever the compiler's code runs (fcs_crc_avr.h says why).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the order of fcs_update_flash_far's
static inline uint32_t update_flash(uint32_t value, uint32_t address, uint32_t count) noexcept {
    if (count == 0) {
        return value;
    }
#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
    // The loop counts 16 bits down after each byte and stops at 0, so given 0 it takes 65536
    // bytes: first count - 65536 * passes_left bytes, the count's low half or 65536 where that
    // is 0, then passes_left = (count - 1) >> 16 passes of 65536. Each pass leaves the address
    // past its bytes, where the next starts; one call of the loop, so that it is inlined once.
    uint16_t next = static_cast<uint16_t>(address);
    uint8_t page = static_cast<uint8_t>(address >> 16);
    uint16_t pass = static_cast<uint16_t>(count);
    uint16_t passes_left = static_cast<uint16_t>((count - 1) >> 16);
    do {
        value = fcs_crc_avr_update_flash_bytes(value, &next, &page, pass);
        pass = 0;
    } while (passes_left-- != 0);
#else
#if FCS_CRC_AVR_FAR_FLASH
    const uint8_t caller_rampz = RAMPZ;
#endif
    for (; count != 0; --count, ++address) {
#if FCS_CRC_AVR_FAR_FLASH
        value ^= pgm_read_byte_far(address);
        RAMPZ = caller_rampz;
#else
        value ^= pgm_read_byte(static_cast<uint16_t>(address));
#endif
        FCS_CRC_STEP_OVER_BYTE(value);
    }
#endif
    return value;
}
#endif

// Four bytes at once: xored in as one little-endian word, byte k rides in bits 8k to 8k+7
// until the 2k look-ups before it have shifted it down to bits 0-7, where the byte loop would
// have put it.
//
// Every caller passes an address on a word boundary. A constant evaluation, and a compiler
// without the builtins, build the word from its bytes with shifts, which gives the same word
// on any host.
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t
word_from_bytes(const uint8_t* four) noexcept {
    return static_cast<uint32_t>(four[0]) | static_cast<uint32_t>(four[1]) << 8 |
           static_cast<uint32_t>(four[2]) << 16 | static_cast<uint32_t>(four[3]) << 24;
}

// Otherwise the word is read as one aligned load: copied, since reading bytes through a
// uint32_t pointer would break the aliasing rules, and told its alignment, since otherwise a
// compiler for a core without fast unaligned loads (RISC-V, Cortex-M0+) assembles it from four
// byte loads, and clang for Cortex-M3 splits even a word it built from shifts back into them
// (GCC 12, clang 14). A big-endian core swaps the loaded word into the bytes' order.
#if FCS_CRC_WORD_READ == FCS_CRC_READ_ONE_LOAD
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_at(const uint8_t* four) noexcept {
#if FCS_CRC_EVALUATED_AT_COMPILE_TIME  // a constant only where a constant expression may ask
    if (__builtin_is_constant_evaluated()) {
        return word_from_bytes(four);
    }
#endif
    uint32_t word = 0;
    __builtin_memcpy(&word, __builtin_assume_aligned(four, 4), 4);
#if FCS_CRC_BIG_ENDIAN
    word = __builtin_bswap32(word);
#endif
    return word;
}
#else
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_at(const uint8_t* four) noexcept {
    return word_from_bytes(four);
}
#endif

// The four bytes' steps are written out rather than looped over, so that no build depends on
// its compiler's unroller for them.
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t word_step(uint32_t value,
                                                                  uint32_t word) noexcept {
    value ^= word;
    FCS_CRC_STEP_OVER_BYTE(value);
    FCS_CRC_STEP_OVER_BYTE(value);
    FCS_CRC_STEP_OVER_BYTE(value);
    FCS_CRC_STEP_OVER_BYTE(value);
    return value;
}

// The word loop, built for speed: one load and one xor for four bytes. The
// `before_boundary` bytes before the first word boundary go one at a time, so that every word
// load is aligned: firmware may set its core to trap unaligned loads, and they cost more where
// allowed. One byte loop serves the bytes before the words and, on a second pass, those after.
// It is update_bytes's loop written in place: a call, with its test for no bytes, costs 16
// bytes more code on Cortex-M3 and five instructions a call.
static FCS_CRC_ALWAYS_INLINE FCS_CRC_CONSTEXPR uint32_t
update_words(uint32_t value, const uint8_t* bytes, size_t count, size_t before_boundary) noexcept {
    const uint8_t* const end = bytes + count;
    const uint8_t* bytes_end = bytes + (before_boundary < count ? before_boundary : count);
    const uint8_t* const words_end = bytes_end + static_cast<size_t>(end - bytes_end) / 4 * 4;
    for (;;) {
        FCS_CRC_NO_UNROLL
        for (; bytes != bytes_end; ++bytes) {
            value ^= *bytes;
            FCS_CRC_STEP_OVER_BYTE(value);
        }
        if (bytes == end) {
            return value;
        }
        FCS_CRC_NO_UNROLL
        for (; bytes != words_end; bytes += 4) {
            value = word_step(value, word_at(bytes));
        }
        bytes_end = end;
    }
}

// The streams: long inputs cut into 8 streams of equal length, each its own chain of
// dependent look-ups, which the processor runs side by side, joined at the end
// (fcs_crc_arith.h shows why joining is exact). Each stream takes a word at a time. The
// streams are spelled out by expanding a pack of their indices rather than left to a loop, so
// that their values live in registers and run interleaved at every optimisation level, not
// only where the compiler unrolls: a pack expanded in a braced list runs its elements in
// order, one statement per stream. (The AVX2 form's lanes are a vector's elements, another
// thing.)
static constexpr size_t stream_count = 8;

template <size_t... stream>
struct stream_indices {};
template <size_t remaining, size_t... stream>
struct make_stream_indices : make_stream_indices<remaining - 1, remaining - 1, stream...> {};
template <size_t... stream>
struct make_stream_indices<0, stream...> {
    typedef stream_indices<stream...> type;
};

// `bytes` is on a word boundary, so that every stream starts on one: each is a whole number of
// words long.
template <size_t... stream>
static FCS_CRC_NOINLINE FCS_CRC_CONSTEXPR uint32_t
update_streams(uint32_t value, const uint8_t* bytes, size_t count,
               stream_indices<stream...> /*streams*/) noexcept {
    const size_t stream_length = count / (4 * stream_count) * 4;
    uint32_t values[stream_count] = {value};
    for (size_t offset = 0; offset < stream_length; offset += 4) {
        const int words[] = {
            (values[stream] ^= word_at(bytes + stream * stream_length + offset), 0)...};
        static_cast<void>(words);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const int steps[] = {(FCS_CRC_STEP_OVER_BYTE(values[stream]), 0)...};
            static_cast<void>(steps);
        }
    }
    const uint32_t shift = x_to_the_8n(stream_length);
    uint32_t joined = values[0];
    const int joins[] = {
        (joined = stream == 0 ? joined : join(joined, values[stream], shift), 0)...};
    static_cast<void>(joins);
    const size_t streams_end = stream_count * stream_length;
    return update_words(joined, bytes + streams_end, count - streams_end, 0);
}

// The portable form: the loop of FCS_CRC_LOOP. `before_boundary` is the count of bytes before
// the first word boundary, which only the caller at run time knows from the address; a
// constant evaluation may try every value.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the count, then the part of it before the
// boundary, which the byte loop leaves unread
static FCS_CRC_CONSTEXPR uint32_t run_loop(uint32_t value, const uint8_t* bytes, size_t count,
                                           size_t before_boundary) noexcept {
    // NOLINTEND(bugprone-easily-swappable-parameters)
#if FCS_CRC_LOOP == FCS_CRC_LOOP_WORDS_AND_STREAMS
    if (count >= FCS_CRC_STREAMS_FROM) {
        value = update_words(value, bytes, before_boundary, before_boundary);
        return update_streams(value, bytes + before_boundary, count - before_boundary,
                              make_stream_indices<stream_count>::type());
    }
#endif
#if FCS_CRC_LOOP == FCS_CRC_LOOP_BYTES
    static_cast<void>(before_boundary);
    return update_bytes(value, bytes, count);
#else
    return update_words(value, bytes, count, before_boundary);
#endif
}

}  // namespace fcs_crc_detail

// NOLINTEND(cppcoreguidelines-avoid-c-arrays, cppcoreguidelines-pro-bounds-pointer-arithmetic)

#endif  // FCS_CRC_PORTABLE_H
