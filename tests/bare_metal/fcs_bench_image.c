/* fcs_bench_image: what fcs_compute and its peers cost a call on a small core, counted exactly. */
/* SPDX-License-Identifier: MIT */
/* Each count is the difference between two calls and one, which cancels the cost of the
 * count and of the call loop; where the board counts in coarse ticks (SysTick, 40
 * instructions on the MPS2 boards), between 2R and R calls, for R a multiple of the tick
 * enough to make it exact to well under an instruction a call. Code of known cost checks the
 * count in the same run: if it does not come out as it must, the image fails rather than
 * print counts that mislead. Every routine's result is checked against the bit-by-bit
 * definition before it is counted. Prints one line per routine and size: name, bytes, calls
 * R, and what R calls took. */
#include <stddef.h>
#include <stdint.h>

#include "bare_metal.h"
#include "counter.h"
#include "crc32_peers.h"
#include "fcs_crc.h"

typedef uint32_t (*routine)(const uint8_t *bytes, size_t count);

/* Each routine out of line, called the same way, so that they pay the same for the call. */
__attribute__((noinline)) static uint32_t run_fcs_compute(const uint8_t *bytes, size_t count) {
    return fcs_compute(bytes, count);
}
__attribute__((noinline)) static uint32_t run_nibble(const uint8_t *bytes, size_t count) {
    return crc32_nibble_conventional(bytes, count);
}
__attribute__((noinline)) static uint32_t run_bytewise(const uint8_t *bytes, size_t count) {
    return crc32_bytewise_256(bytes, count);
}
__attribute__((noinline)) static uint32_t run_bitwise(const uint8_t *bytes, size_t count) {
    return crc32_bitwise(bytes, count);
}

/* The names are text as TEXT_IN_FLASH places it. */
static const char fcs_compute_name[] TEXT_IN_FLASH = "fcs_compute";
#if defined(__AVR__)
/* On AVR, the module's cost over bytes in flash too: the image's own, from the first name on
 * (the other names, the code after them), the same bytes at every level. */
static const char fcs_compute_flash_name[] TEXT_IN_FLASH = "fcs_compute_flash";
static const char fcs_compute_flash_far_name[] TEXT_IN_FLASH = "fcs_compute_flash_far";
__attribute__((noinline)) static uint32_t run_fcs_compute_flash(const uint8_t *bytes,
                                                                size_t count) {
    (void)bytes;
    return fcs_compute_flash(fcs_compute_name, count);
}
__attribute__((noinline)) static uint32_t run_fcs_compute_flash_far(const uint8_t *bytes,
                                                                    size_t count) {
    (void)bytes;
    return fcs_compute_flash_far(pgm_get_far_address(fcs_compute_name), count);
}
#endif
static const char nibble_name[] TEXT_IN_FLASH = "nibble_conventional";
static const char bytewise_name[] TEXT_IN_FLASH = "bytewise_256";
static const char bitwise_name[] TEXT_IN_FLASH = "bitwise";
static const struct {
    const char *name;
    routine run;
} routines[] = {
    {fcs_compute_name, run_fcs_compute},
#if defined(__AVR__)
    {fcs_compute_flash_name, run_fcs_compute_flash},
    {fcs_compute_flash_far_name, run_fcs_compute_flash_far},
#endif
    {nibble_name, run_nibble},
    {bytewise_name, run_bytewise},
    {bitwise_name, run_bitwise},
};

/* Whether the routine reads the bytes in flash rather than those it is given. */
static bool reads_flash(routine run) {
#if defined(__AVR__)
    return run == run_fcs_compute_flash || run == run_fcs_compute_flash_far;
#else
    (void)run;
    return false;
#endif
}
enum { routine_count = sizeof routines / sizeof routines[0] };

/* An ATmega328P has 2 KiB of SRAM: the longest untagged frame is the most it holds. A part
 * with less counts as much of one as its SRAM holds beside what else the image keeps there,
 * 52 bytes of data and 111 of stack at most on an ATtiny85, with some to spare: 336 bytes of
 * its 512. simavr_run fails a run whose stack came down into the data. */
#if defined(__AVR__)
#include <avr/io.h>
#define SRAM_BYTES (RAMEND + 1 - RAMSTART)
#define SRAM_KEPT 176
#if SRAM_BYTES >= 1518 + SRAM_KEPT
#define DATA_BYTES 1518
#else
#define DATA_BYTES (SRAM_BYTES - SRAM_KEPT)
#endif
static const uint16_t sizes[] = {18, 64, 256, DATA_BYTES};
/* The sizes rise, or the part is not worth counting. In C, not in #if, which an analyser that
 * does not read avr-libc's headers would take RAMEND in as 0. */
__extension__ _Static_assert(DATA_BYTES > 256,
                             "fcs_bench_image: the part's SRAM holds no more than 256 bytes");
#else
static const uint16_t sizes[] = {18, 64, 256, 1518, 4096};
#define DATA_BYTES 4096
#endif
enum { size_count = sizeof sizes / sizeof sizes[0] };

/* Word-aligned, as a frame buffer is; static, so that the link shows whether it fits. */
/* NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables) */
static uint8_t data[DATA_BYTES] __attribute__((aligned(4)));

static uint32_t elapsed(uint32_t start, uint32_t end) {
    return ((end - start) & counter_tick_mask) * counter_tick_size;
}

/* What `calls` calls of run(bytes, count) take beyond the count's own cost. */
/* NOLINTNEXTLINE(bugprone-easily-swappable-parameters): run's arguments, then the calls */
static uint32_t cost_of_calls(routine run, const uint8_t *bytes, size_t count, uint32_t calls) {
    uint32_t taken[2];
    for (uint32_t pass = 0; pass < 2; ++pass) {
        const uint32_t repetitions = calls * (pass + 1);
        const uint32_t start = counter_ticks();
        for (uint32_t call = 0; call < repetitions; ++call) {
            const uint32_t fcs = run(bytes, count);
            __asm__ volatile("" : : "r"(fcs) : "memory");
        }
        taken[pass] = elapsed(start, counter_ticks());
    }
    return taken[1] - taken[0];
}

static uint32_t calls_for(size_t count) {
    return counter_tick_size == 1 ? 1 : (uint32_t)(counter_tick_size * (1 + 4096 / count));
}

/* `what` is text as TEXT makes it. */
static void print_line(const char *what, uint32_t first, uint32_t second, uint32_t third) {
    const uint32_t numbers[3] = {first, second, third};
    console_write_text(what);
    for (int index = 0; index < 3; ++index) {
        console_write_text(TEXT(" "));
        console_write_decimal(numbers[index]);
    }
    console_write_text(TEXT("\n"));
}

/* Code of known cost, called and counted as the routines are; the loop takes `rounds` rounds. */
__attribute__((noinline)) static uint32_t run_loop(const uint8_t *bytes, size_t rounds) {
    (void)bytes;
    counter_loop((uint32_t)rounds);
    return 0;
}
__attribute__((noinline)) static uint32_t run_block(const uint8_t *bytes, size_t count) {
    (void)bytes;
    (void)count;
    counter_block();
    return 0;
}

/* The loop must grow by exactly its round's cost a round, and the block cost 1000 units and a
 * call, at any number of calls, or the count is not what the figures assume. A call and the
 * loop around it cost up to call_overhead units: AVR's 32-bit loop counter takes most. */
enum { call_overhead = 50 };
static bool calibration_holds(void) {
    const uint32_t calls = calls_for(4096);
    static const uint16_t rounds_tried[] = {100, 1000, 10000};
    bool holds = true;
    uint32_t previous_rounds = 0;
    uint32_t previous_cost = 0;
    for (int index = 0; index < 3; ++index) {
        const uint32_t rounds = rounds_tried[index];
        const uint32_t total = cost_of_calls(run_loop, NULL, rounds_tried[index], calls);
        print_line(TEXT("calibration loop"), rounds, calls, total);
        const uint32_t per_call = (total + calls / 2) / calls;
        holds = holds && per_call >= counter_loop_round * rounds &&
                per_call <= counter_loop_round * rounds + call_overhead;
        if (previous_rounds != 0) {
            const uint32_t growth = per_call - previous_cost;
            const uint32_t expected = counter_loop_round * (rounds - previous_rounds);
            holds = holds && growth + 1 >= expected && growth <= expected + 1;
        }
        previous_rounds = rounds;
        previous_cost = per_call;
    }
    const uint32_t total = cost_of_calls(run_block, NULL, 0, calls);
    print_line(TEXT("calibration block"), 1000, calls, total);
    const uint32_t per_call = (total + calls / 2) / calls;
    return holds && per_call >= 1000 && per_call <= 1000 + call_overhead;
}

/* The FCS of the flash routines' first `count` bytes, through fcs_update over copies in SRAM a
 * few bytes at a time (fcs_update is checked against the definition beside it); 0 where the
 * image reads no flash. Out of line, so that the copy's room is not kept on the stack under
 * every count, where an ATtiny85 has none to spare. */
__attribute__((noinline)) static uint32_t flash_fcs(size_t count) {
#if defined(__AVR__)
    uint8_t copy[4];
    uint32_t fcs = 0;
    for (size_t done = 0; done < count; done += sizeof copy) {
        const size_t piece = count - done < sizeof copy ? count - done : sizeof copy;
        memcpy_P(copy, (const uint8_t *)fcs_compute_name + done, piece);
        fcs = fcs_update(fcs, copy, piece);
    }
    return fcs;
#else
    (void)count;
    return 0;
#endif
}

int image_main(void) {
    /* The definition's check value first, in the data's room, which an ATtiny85 has little of. */
    for (size_t index = 0; index < 9; ++index) {
        data[index] = (uint8_t)('1' + index);
    }
    bool agree = crc32_bitwise(data, 9) == 0xCBF43926u;
    uint32_t state = 0x54AC9BBDu;
    for (size_t index = 0; index < DATA_BYTES; ++index) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        data[index] = (uint8_t)state;
    }
    counter_start();
    console_write_text(TEXT("counting "));
    console_write_text(counter_unit);
    console_write_text(TEXT("\n"));
    if (!calibration_holds()) {
        console_write_text(TEXT("fcs_bench_image: calibration FAILED\n"));
        return 1;
    }
    for (int size = 0; size < size_count; ++size) {
        const uint32_t expected = crc32_bitwise(data, sizes[size]);
        const uint32_t expected_from_flash = flash_fcs(sizes[size]);
        for (int index = 0; index < routine_count; ++index) {
            const uint32_t fcs = routines[index].run(data, sizes[size]);
            if (fcs != (reads_flash(routines[index].run) ? expected_from_flash : expected)) {
                console_write_text(routines[index].name);
                console_write_text(TEXT(": wrong FCS\n"));
                agree = false;
            }
        }
    }
    if (!agree) {
        return 1;
    }
    for (int size = 0; size < size_count; ++size) {
        const uint32_t calls = calls_for(sizes[size]);
        for (int index = 0; index < routine_count; ++index) {
            const uint32_t total = cost_of_calls(routines[index].run, data, sizes[size], calls);
            console_write_text(routines[index].name);
            print_line(TEXT(""), sizes[size], calls, total);
        }
    }
    console_write_text(TEXT("fcs_bench_image: done\n"));
    return 0;
}
