// fcs_bench_image: instructions per call of fcs_compute and its peers on a Cortex-M core, by
// SysTick.
//
// Under QEMU's -icount shift=0 each instruction takes one virtual nanosecond, and on the
// MPS2 boards SysTick then advances once per 40 instructions. So each count here is the
// difference between 2R and R calls, which cancels the cost of the timing itself, and is
// exact to within 80 instructions over R calls. Loops of known length calibrate the
// count in the same run: if they do not come out as they must, the image fails rather
// than print counts that mislead. Every routine's result is checked against the CRC's
// definition before it is timed.
// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bare_metal.h"
#include "crc32_peers.hpp"
#include "crc32_reference.hpp"
#include "fcs_crc.h"

namespace {

// SysTick's registers, at fixed addresses on every ARMv6-M and ARMv7-M core.
// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast, performance-no-int-to-ptr)
volatile std::uint32_t& systick_control = *reinterpret_cast<volatile std::uint32_t*>(0xE000E010u);
volatile std::uint32_t& systick_reload = *reinterpret_cast<volatile std::uint32_t*>(0xE000E014u);
volatile std::uint32_t& systick_current = *reinterpret_cast<volatile std::uint32_t*>(0xE000E018u);
// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast, performance-no-int-to-ptr)
constexpr std::uint32_t instructions_per_tick = 40;
constexpr std::uint32_t tick_mask = 0x00FFFFFFu;

using routine = std::uint32_t (*)(std::span<const std::uint8_t>);

// Each routine out of line, called the same way, so that they pay the same for the call.
[[gnu::noinline]] std::uint32_t run_fcs_compute(std::span<const std::uint8_t> bytes) {
    return fcs_compute(bytes.data(), bytes.size());
}
[[gnu::noinline]] std::uint32_t run_nibble(std::span<const std::uint8_t> bytes) {
    return peers::nibble_conventional(bytes);
}
[[gnu::noinline]] std::uint32_t run_bytewise(std::span<const std::uint8_t> bytes) {
    return peers::bytewise_256(bytes);
}
[[gnu::noinline]] std::uint32_t run_bitwise(std::span<const std::uint8_t> bytes) {
    return peers::bitwise(bytes);
}

struct timed_routine {
    const char* name;
    routine run;
};

constexpr std::array<timed_routine, 4> routines{{
    {"fcs_compute", run_fcs_compute},
    {"nibble_conventional", run_nibble},
    {"bytewise_256", run_bytewise},
    {"bitwise", run_bitwise},
}};

constexpr std::array<std::size_t, 5> sizes{18, 64, 256, 1518, 4096};

alignas(4) std::array<std::uint8_t, 4096> data{};

// The instructions that `repetitions` runs of `work` take, timing included.
template <typename Work>
std::uint32_t instructions_of(std::uint32_t repetitions, Work work) {
    const std::uint32_t start = systick_current;
    for (std::uint32_t round = 0; round < repetitions; ++round) {
        work();
    }
    const std::uint32_t end = systick_current;
    return ((start - end) & tick_mask) * instructions_per_tick;
}

// The instructions that `repetitions` runs of `work` take beyond the timing's own.
template <typename Work>
std::uint32_t instructions_per(std::uint32_t repetitions, Work work) {
    const std::uint32_t once = instructions_of(repetitions, work);
    return instructions_of(2 * repetitions, work) - once;
}

// A Thumb loop of two instructions a round, `rounds` times, and a run of 1000 straight
// adds: valid on ARMv6-M and ARMv7-M alike.
[[gnu::noinline]] void counted_loop(std::uint32_t rounds) {
    asm volatile("1: subs %0, #1\n\tbne 1b" : "+l"(rounds) : : "cc");
}
[[gnu::noinline]] void straight_adds(std::uint32_t value) {
    asm volatile(".rept 1000\n\tadds %0, #1\n\t.endr" : "+l"(value) : : "cc");
}

void print_line(const char* what, std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    console_write(what);
    for (const std::uint32_t number : {first, second, third}) {
        console_write(" ");
        console_write_decimal(number);
    }
    console_write("\n");
}

// The count must grow by exactly two instructions a round and a thousand per block, at
// any number of repetitions, or the clock is not what the counts assume.
bool calibration_holds() {
    constexpr std::uint32_t repetitions = 400;
    bool holds = true;
    std::uint32_t previous_rounds = 0;
    std::uint32_t previous_count = 0;
    for (const std::uint32_t rounds : {100u, 1000u, 10000u}) {
        const std::uint32_t total =
            instructions_per(repetitions, [rounds] { counted_loop(rounds); });
        print_line("calibration loop", rounds, repetitions, total);
        const std::uint32_t per_call = (total + repetitions / 2) / repetitions;
        holds = holds && per_call >= 2 * rounds && per_call <= 2 * rounds + 20;
        if (previous_rounds != 0) {
            const std::uint32_t growth = per_call - previous_count;
            const std::uint32_t expected = 2 * (rounds - previous_rounds);
            holds = holds && growth + 1 >= expected && growth <= expected + 1;
        }
        previous_rounds = rounds;
        previous_count = per_call;
    }
    for (const std::uint32_t repetitions_of_block : {400u, 4000u}) {
        const std::uint32_t total =
            instructions_per(repetitions_of_block, [] { straight_adds(1); });
        print_line("calibration block", 1000, repetitions_of_block, total);
        const std::uint32_t per_call = (total + repetitions_of_block / 2) / repetitions_of_block;
        holds = holds && per_call >= 1000 && per_call <= 1020;
    }
    return holds;
}

}  // namespace

int image_main() {
    std::uint32_t state = 0x54AC9BBDu;
    for (auto& byte : data) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    systick_reload = tick_mask;
    systick_current = 0;
    systick_control = 0b101;  // enabled, no interrupt, the processor's clock

    if (!calibration_holds()) {
        console_write("fcs_bench_image: calibration FAILED\n");
        return 1;
    }
    bool agree = true;
    for (const std::size_t size : sizes) {
        const std::span<const std::uint8_t> input = std::span{data}.first(size);
        const std::uint32_t expected = crc32_by_definition(input);
        for (const auto& each : routines) {
            if (each.run(input) != expected) {
                console_write(each.name);
                console_write(": wrong FCS\n");
                agree = false;
            }
        }
    }
    if (!agree) {
        return 1;
    }
    for (const std::size_t size : sizes) {
        const std::span<const std::uint8_t> input = std::span{data}.first(size);
        // Enough calls for each count to be exact to well under an instruction per call.
        const auto repetitions = static_cast<std::uint32_t>(40 * (1 + 4096 / size));
        for (const auto& each : routines) {
            const std::uint32_t total = instructions_per(repetitions, [&] {
                const std::uint32_t fcs = each.run(input);
                asm volatile("" : : "r"(fcs) : "memory");
            });
            console_write(each.name);
            print_line("", static_cast<std::uint32_t>(size), repetitions, total);
        }
    }
    console_write("fcs_bench_image: done\n");
    return 0;
}
