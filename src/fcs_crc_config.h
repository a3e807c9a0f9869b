// fcs_crc_config.h: what the module compiles for each target, compiler and level, decided once.
// SPDX-License-Identifier: MIT
//
// Internal to the module. A build may give the settings of section 1 on its command line
// (CMake passes its options of the same names), or, where it takes no flags (the Arduino IDE),
// in a header of the user's own named fcs_crc_settings.h, which is included where the build
// finds it (in the Arduino IDE: in a library of the user's own that the sketch includes);
// section 2 works out, from them and from what
// the compiler says of the target, the results that the sources read, and nothing else
// there asks what the target is; section 3 refuses settings that contradict each other or
// the target. To see what one build compiles, follow its target down section 2.
//
// 1. Settings, each left to the target when not given:
//   FCS_CRC_STREAMS=0|1        long inputs in 8 streams side by side (default: x86-64, not for
//                              size)
//   FCS_CRC_FUSED_BYTE_STEP=0|1  the byte step that moves the value a whole byte (default: AVR)
//   FCS_CRC_AVX2_FORM=0|1|FCS_CRC_AUTO  the AVX2 form: 0 none (default), 1 always,
//                              FCS_CRC_AUTO in builds optimised for speed, as CMake's AUTO
//                              passes it; x86-64 under GCC or clang
//   FCS_CRC_AVR_TABLE_IN_SRAM=0|1  on AVR, the table in flash (0, the default) or in SRAM
//   FCS_CRC_AVR_ASSEMBLY=0|1   on AVR, the byte loop in assembly (default: where the core has
//                              lpm Rd, Z+) or the C++ byte step (0)
//   FCS_NIBBLE_TABLE_ATTRIBUTES  elsewhere, attributes that place the table (default: none)
// Before 3.7, FCS_CRC_STREAMS was FCS_CRC_LANES and FCS_CRC_AVX2_FORM was FCS_CRC_SIMD (with 2
// for FCS_CRC_AUTO); the old names are taken until 4.0.
//
// 2. Results, each of which the sources test by name:
//   FCS_CRC_LOOP          FCS_CRC_LOOP_BYTES, FCS_CRC_LOOP_WORDS or
//                         FCS_CRC_LOOP_WORDS_AND_STREAMS (words, and 8 streams from
//                         FCS_CRC_STREAMS_FROM bytes on)
//   FCS_CRC_BYTE_STEP     FCS_CRC_STEP_TWO_NIBBLES or FCS_CRC_STEP_FUSED
//   FCS_CRC_WORD_READ     FCS_CRC_READ_ONE_LOAD or FCS_CRC_READ_FOUR_BYTES; with one load,
//                         FCS_CRC_BIG_ENDIAN 1 where its bytes come most significant first
//   FCS_CRC_AVR_PORT      1 where fcs_crc_arith.h takes fcs_crc_avr.h: the flash read, the
//                         written-out shift and the assembly loop
//   FCS_CRC_TABLE_MEMORY  FCS_CRC_TABLE_CONSTANT_DATA or FCS_CRC_TABLE_AVR_FLASH, with the
//                         table's attributes, FCS_CRC_TABLE_PLACEMENT
//   FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_NONE, or the byte loop in AVR assembly with its
//                         4-bit shift by multiplying (FCS_CRC_AVR_LOOP_SHIFT_BY_MUL) or by
//                         swapping nibbles (FCS_CRC_AVR_LOOP_SHIFT_BY_SWAP)
//   FCS_CRC_AVR_FAR_FLASH 1 where AVR's flash passes 64 KiB: the flash entries read it with elpm
//                         through RAMPZ
//   FCS_CRC_AVX2          1 where the AVX2 form is compiled beside the portable one
//   FCS_CRC_PROOFS        1 where the build proves its loops at compile time; it only adds
//                         static_asserts, so that every level compiles the same object code
#ifndef FCS_CRC_CONFIG_H
#define FCS_CRC_CONFIG_H

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the preprocessor decides what is compiled

#define FCS_CRC_LOOP_BYTES 1
#define FCS_CRC_LOOP_WORDS 2
#define FCS_CRC_LOOP_WORDS_AND_STREAMS 3
#define FCS_CRC_STEP_TWO_NIBBLES 1
#define FCS_CRC_STEP_FUSED 2
#define FCS_CRC_READ_ONE_LOAD 1
#define FCS_CRC_READ_FOUR_BYTES 2
#define FCS_CRC_TABLE_CONSTANT_DATA 1
#define FCS_CRC_TABLE_AVR_FLASH 2
#define FCS_CRC_AVR_LOOP_NONE 0
#define FCS_CRC_AVR_LOOP_SHIFT_BY_MUL 1
#define FCS_CRC_AVR_LOOP_SHIFT_BY_SWAP 2
#define FCS_CRC_AUTO 2

// The settings a build without flags gives, as lwIP's lwipopts.h gives its own. A setting on
// the command line as well is redefined by the header, which the compiler warns of.
#if defined(__has_include)
#if __has_include("fcs_crc_settings.h")
#include "fcs_crc_settings.h"
#endif
#endif

#if defined(FCS_CRC_LANES) && !defined(FCS_CRC_STREAMS)
#define FCS_CRC_STREAMS FCS_CRC_LANES
#endif
#if defined(FCS_CRC_SIMD) && !defined(FCS_CRC_AVX2_FORM)
#define FCS_CRC_AVX2_FORM FCS_CRC_SIMD
#endif

// The loop. Streams pay only on a core that runs several chains of look-ups side by side: they
// were measured to on x86-64, and they cost time and code on in-order cores such as Cortex-M,
// where a word at a time is fastest. Builds for size take the byte loop, and so does AVR at
// every level: there the word loop cost 680 bytes at -O2 for 9 % fewer cycles.
#if defined(FCS_CRC_STREAMS) && FCS_CRC_STREAMS == 1
#define FCS_CRC_LOOP FCS_CRC_LOOP_WORDS_AND_STREAMS
#elif !defined(FCS_CRC_STREAMS) && defined(__x86_64__) && !defined(__OPTIMIZE_SIZE__)
#define FCS_CRC_LOOP FCS_CRC_LOOP_WORDS_AND_STREAMS
#elif defined(__OPTIMIZE_SIZE__) || defined(__AVR__)
#define FCS_CRC_LOOP FCS_CRC_LOOP_BYTES
#else
#define FCS_CRC_LOOP FCS_CRC_LOOP_WORDS
#endif
#define FCS_CRC_STREAMS_FROM 128

// The byte step: fused only where it was measured to win, on AVR, which shifts one bit an
// instruction.
#if defined(FCS_CRC_FUSED_BYTE_STEP) && FCS_CRC_FUSED_BYTE_STEP == 1
#define FCS_CRC_BYTE_STEP FCS_CRC_STEP_FUSED
#elif !defined(FCS_CRC_FUSED_BYTE_STEP) && defined(__AVR__)
#define FCS_CRC_BYTE_STEP FCS_CRC_STEP_FUSED
#else
#define FCS_CRC_BYTE_STEP FCS_CRC_STEP_TWO_NIBBLES
#endif

// How a word is read: by one load where the compiler has the builtins for it, GCC from 9 and
// clang from 9 (a constant evaluation tells itself apart with the last), and otherwise
// assembled from its bytes, which gives the same value.
#if defined(__has_builtin)
#if __has_builtin(__builtin_assume_aligned) && __has_builtin(__builtin_memcpy) && \
    __has_builtin(__builtin_bswap32) && __has_builtin(__builtin_is_constant_evaluated)
#define FCS_CRC_WORD_READ FCS_CRC_READ_ONE_LOAD
#endif
#elif defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 9
#define FCS_CRC_WORD_READ FCS_CRC_READ_ONE_LOAD
#endif
#ifndef FCS_CRC_WORD_READ
#define FCS_CRC_WORD_READ FCS_CRC_READ_FOUR_BYTES
#endif
// A load gives the word in the target's byte order, so on a big-endian target (s390x) its
// bytes are swapped back into the order the bytes have in memory.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define FCS_CRC_BIG_ENDIAN 1
#else
#define FCS_CRC_BIG_ENDIAN 0
#endif
// AVR's own instructions, in the port header: the table read from flash, the 4-bit shift
// written out for the C++ step, and the assembly loop.
#if defined(__AVR__)
#define FCS_CRC_AVR_PORT 1
#else
#define FCS_CRC_AVR_PORT 0
#endif

// AVR's byte loop in assembly, scheduled by hand (fcs_crc_avr.h): a third fewer cycles a byte
// than the C++ step, on which avr-gcc 5.4 spends a third in register copies and index
// arithmetic, in less code (the counts are in the README and docs/measurements.md). The whole
// loop is assembly, which keeps the table's page and the constant 16 in registers and clears
// r1 once. It reads the table with
// lpm Rd, Z+ (the LPMX instructions) and shifts by 4 with mul where the core multiplies, with
// swap and masks where it does not (an ATtiny85), 3 cycles a byte more; a core without LPMX
// keeps the C++ step, as does FCS_CRC_AVR_ASSEMBLY=0.
#if defined(__AVR__) && !defined(__AVR_TINY__) && defined(__AVR_HAVE_LPMX__) && \
    !(defined(FCS_CRC_AVR_ASSEMBLY) && FCS_CRC_AVR_ASSEMBLY == 0)
#if defined(__AVR_HAVE_MUL__)
#define FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_SHIFT_BY_MUL
#else
#define FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_SHIFT_BY_SWAP
#endif
#else
#define FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_NONE
#endif

// The flash entries' reads: past 64 KiB, on a part with elpm, from RAMPZ:Z, with elpm Rd, Z+ in
// the assembly loop: every part with elpm and lpm Rd, Z+ has it, and section 3 refuses one
// that does not.
#if defined(__AVR__) && defined(__AVR_HAVE_ELPM__) && defined(__AVR_HAVE_RAMPZ__)
#define FCS_CRC_AVR_FAR_FLASH 1
#else
#define FCS_CRC_AVR_FAR_FLASH 0
#endif

// Where the table lives. An AVR core reads flash and SRAM with different instructions, and a
// table left as plain constant data is copied to SRAM at start-up: 64 bytes of an ATmega328P's
// 2048. So there it stays in flash, read with lpm, unless FCS_CRC_AVR_TABLE_IN_SRAM=1 trades
// those bytes for a cycle or two a look-up. Elsewhere it is constant data, placed by
// FCS_NIBBLE_TABLE_ATTRIBUTES where a build gives them: on a part whose flash has wait states,
// a table in RAM is read faster, for instance with
// -DFCS_NIBBLE_TABLE_ATTRIBUTES='__attribute__((section(".data.fcs_nibble_table")))'
// where the startup code copies .data* to RAM.
// The assembly loop keeps the high byte of the table's flash address for all 16 entries,
// which holds where the table is aligned to 64 bytes: that costs up to 60 bytes of flash
// before it, and none of SRAM. Both reads, lpm and pgm_read_dword, reach the low 64 KiB of
// flash alone: the table goes to a .progmem.gcc* section, which avr-gcc's linker scripts place
// right after the vectors "for data that needs to reside in the lower 64k", where PROGMEM's
// .progmem.data follows in link order and, in a sketch with more than 64 KiB of it linked
// before the module, would take the table past reach. The section replaces __progmem__,
// which names .progmem.data and overrides a section given beside it.
#if defined(__AVR__) && !(defined(FCS_CRC_AVR_TABLE_IN_SRAM) && FCS_CRC_AVR_TABLE_IN_SRAM == 1)
#define FCS_CRC_TABLE_MEMORY FCS_CRC_TABLE_AVR_FLASH
#if FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE
#define FCS_CRC_TABLE_PLACEMENT \
    __attribute__((__section__(".progmem.gcc_fcs_nibble_table"), __aligned__(64)))
#else
#define FCS_CRC_TABLE_PLACEMENT __attribute__((__section__(".progmem.gcc_fcs_nibble_table")))
#endif
#elif defined(FCS_NIBBLE_TABLE_ATTRIBUTES)
#define FCS_CRC_TABLE_MEMORY FCS_CRC_TABLE_CONSTANT_DATA
#define FCS_CRC_TABLE_PLACEMENT FCS_NIBBLE_TABLE_ATTRIBUTES
#else
#define FCS_CRC_TABLE_MEMORY FCS_CRC_TABLE_CONSTANT_DATA
#define FCS_CRC_TABLE_PLACEMENT
#endif

// The AVX2 form, chosen at run time. Unoptimised, its registers live in memory, and it ran at
// half the portable form's speed; built for size, its 35 KB are out of place.
#if defined(__x86_64__) && defined(__GNUC__) && defined(FCS_CRC_AVX2_FORM) && \
    (FCS_CRC_AVX2_FORM == 1 ||                                                \
     (FCS_CRC_AVX2_FORM == FCS_CRC_AUTO && defined(__OPTIMIZE__) && !defined(__OPTIMIZE_SIZE__)))
#define FCS_CRC_AVX2 1
#else
#define FCS_CRC_AVX2 0
#endif

// The proofs run the loops in constant expressions, which needs C++14 and GCC 6 or later
// (GCC 5 crashes evaluating the streams). AVR's steps are partly assembly and its table is read
// with lpm, neither of which a constant expression can run; every other target proves the same
// loops, and AVR's own are tested in simavr.
#if __cplusplus >= 201402L && !defined(__AVR__) && \
    !(defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 6)
#define FCS_CRC_PROOFS 1
#else
#define FCS_CRC_PROOFS 0
#endif

// How each compiler is told what the code needs of it, whatever the results above.
// - FCS_CRC_CONSTEXPR: a function the proofs evaluate. It is constexpr where they run, in
//   fcs_crc.cpp, which defines the table they read before it includes the functions; and
//   inline elsewhere, and at C++11, which cannot evaluate a loop: constexpr implies inline,
//   so that both compile alike, as CI checks. FCS_CRC_EVALUATED_AT_COMPILE_TIME says which.
// - FCS_CRC_ALWAYS_INLINE, FCS_CRC_NOINLINE: where the compilers' own choice was measured to
//   cost time or code.
// - FCS_CRC_NO_UNROLL: clang unrolls the byte loop, which takes at most three bytes a pass,
//   and a word's steps, which are written out: that costs Cortex-M3 code some 230 bytes and
//   gains nothing measurable (clang 14).
// - FCS_CRC_UNROLL_FULLY, FCS_CRC_CANNOT_THROW: for the AVX2 form, each compiler's spelling
//   of a loop unrolled whole, and of a function it may take to throw nothing (fcs_crc_avx2.cpp
//   says why each is needed).
#if FCS_CRC_PROOFS && defined(FCS_CRC_PROOFS_HERE)
#define FCS_CRC_CONSTEXPR constexpr
#define FCS_CRC_EVALUATED_AT_COMPILE_TIME 1
#else
#define FCS_CRC_CONSTEXPR inline
#define FCS_CRC_EVALUATED_AT_COMPILE_TIME 0
#endif
#if defined(__GNUC__)
#define FCS_CRC_ALWAYS_INLINE __attribute__((__always_inline__))
#define FCS_CRC_NOINLINE __attribute__((__noinline__))
#define FCS_CRC_INTERNAL __attribute__((__visibility__("hidden")))
#else
#define FCS_CRC_ALWAYS_INLINE
#define FCS_CRC_NOINLINE
#define FCS_CRC_INTERNAL
#endif
#if defined(__clang__)
#define FCS_CRC_NO_UNROLL _Pragma("clang loop unroll(disable)")
#define FCS_CRC_UNROLL_FULLY _Pragma("unroll")
#define FCS_CRC_CANNOT_THROW __pure__
#else
#define FCS_CRC_NO_UNROLL
#define FCS_CRC_UNROLL_FULLY _Pragma("GCC unroll 16")
#define FCS_CRC_CANNOT_THROW __pure__, __nothrow__
#endif

// 3. Settings that contradict each other or the target: a value that is not one of the
// setting's, an old name beside a new one that says otherwise, and a setting that asks for
// what the target does not have (a form, a loop or a placement of another core). A 0 that
// turns off what the target never has changes nothing, so that one settings header can serve
// several targets.
#if defined(FCS_CRC_LANES) && defined(FCS_CRC_STREAMS) && FCS_CRC_LANES != FCS_CRC_STREAMS
#error "FCS_CRC_LANES is FCS_CRC_STREAMS's old name: give FCS_CRC_STREAMS alone"
#endif
#if defined(FCS_CRC_SIMD) && defined(FCS_CRC_AVX2_FORM) && FCS_CRC_SIMD != FCS_CRC_AVX2_FORM
#error "FCS_CRC_SIMD is FCS_CRC_AVX2_FORM's old name: give FCS_CRC_AVX2_FORM alone"
#endif
#if defined(FCS_CRC_STREAMS) && FCS_CRC_STREAMS != 0 && FCS_CRC_STREAMS != 1
#error "FCS_CRC_STREAMS is 0 or 1"
#endif
#if defined(FCS_CRC_FUSED_BYTE_STEP) && FCS_CRC_FUSED_BYTE_STEP != 0 && FCS_CRC_FUSED_BYTE_STEP != 1
#error "FCS_CRC_FUSED_BYTE_STEP is 0 or 1"
#endif
#if defined(FCS_CRC_AVX2_FORM) && FCS_CRC_AVX2_FORM != 0 && FCS_CRC_AVX2_FORM != 1 && \
    FCS_CRC_AVX2_FORM != FCS_CRC_AUTO
#error "FCS_CRC_AVX2_FORM is 0 (none), 1 (always) or FCS_CRC_AUTO (in builds optimised for speed)"
#endif
#if defined(FCS_CRC_AVX2_FORM) && FCS_CRC_AVX2_FORM == 1 && \
    !(defined(__x86_64__) && defined(__GNUC__))
#error "FCS_CRC_AVX2_FORM=1 asks for the AVX2 form, which is for x86-64 under GCC or clang alone"
#endif
#if defined(FCS_CRC_AVR_TABLE_IN_SRAM) && FCS_CRC_AVR_TABLE_IN_SRAM != 0 && \
    FCS_CRC_AVR_TABLE_IN_SRAM != 1
#error "FCS_CRC_AVR_TABLE_IN_SRAM is 0 (flash) or 1 (SRAM)"
#endif
#if defined(FCS_CRC_AVR_TABLE_IN_SRAM) && FCS_CRC_AVR_TABLE_IN_SRAM == 1 && !defined(__AVR__)
#error "FCS_CRC_AVR_TABLE_IN_SRAM=1 is for AVR: elsewhere FCS_NIBBLE_TABLE_ATTRIBUTES places it"
#endif
#if defined(FCS_CRC_AVR_ASSEMBLY) && FCS_CRC_AVR_ASSEMBLY != 0 && FCS_CRC_AVR_ASSEMBLY != 1
#error "FCS_CRC_AVR_ASSEMBLY is 0 (the C++ byte step) or 1 (the assembly loop)"
#endif
#if defined(FCS_CRC_AVR_ASSEMBLY) && FCS_CRC_AVR_ASSEMBLY == 1 && \
    FCS_CRC_AVR_BYTE_LOOP == FCS_CRC_AVR_LOOP_NONE
#error "FCS_CRC_AVR_ASSEMBLY=1 asks for the AVR loop, which needs an AVR core with lpm Rd, Z+"
#endif
#if FCS_CRC_AVR_FAR_FLASH && FCS_CRC_AVR_BYTE_LOOP != FCS_CRC_AVR_LOOP_NONE && \
    !defined(__AVR_HAVE_ELPMX__)
#error \
    "this AVR part has elpm and lpm Rd, Z+ but not elpm Rd, Z+, which the assembly loop reads with"
#endif
#if defined(__AVR__) && defined(FCS_NIBBLE_TABLE_ATTRIBUTES)
#error "on AVR, FCS_CRC_AVR_TABLE_IN_SRAM places fcs_nibble_table, not FCS_NIBBLE_TABLE_ATTRIBUTES"
#endif

// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // FCS_CRC_CONFIG_H
