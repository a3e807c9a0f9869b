// startup: the vectors and reset of a bare-metal test image, and its semihosting console.
// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <cstdint>

#include "bare_metal.h"

// Set by mps2.ld, each a word-aligned address.
extern "C" {
extern std::uint32_t __data_load[], __data_start[], __data_end[], __bss_start[], __bss_end[];
extern void (*__init_array_start[])(), (*__init_array_end[])();
}

namespace {

// The ARM semihosting operations used here. On 32-bit ARM the exit reason is passed as it
// is, and QEMU ends with status 0 for an application exit only.
constexpr std::uint32_t sys_write0 = 0x04;
constexpr std::uint32_t sys_exit = 0x18;
constexpr std::uint32_t adp_stopped_application_exit = 0x20026;
constexpr std::uint32_t adp_stopped_run_time_error = 0x20023;

std::uint32_t semihost(std::uint32_t operation, std::uintptr_t argument) {
    register std::uint32_t r0 asm("r0") = operation;
    register std::uintptr_t r1 asm("r1") = argument;
    asm volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

[[noreturn]] void fault() { semihost_exit(false); }

}  // namespace

void semihost_write(const char* text) {
    semihost(sys_write0, reinterpret_cast<std::uintptr_t>(text));
}

void semihost_write_hex(std::uint32_t value) {
    std::array<char, 9> digits{};
    for (std::size_t k = 0; k < 8; ++k) {
        digits[k] = "0123456789ABCDEF"[(value >> (28 - 4 * k)) & 0xFu];
    }
    semihost_write(digits.data());
}

void semihost_write_decimal(std::uint32_t value) {
    std::array<char, 11> digits{};
    std::size_t first = digits.size() - 1;
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    semihost_write(&digits[first]);
}

[[noreturn]] void semihost_exit(bool success) {
    semihost(sys_exit, success ? adp_stopped_application_exit : adp_stopped_run_time_error);
    for (;;) {
    }
}

// Copies the initial data from the image, clears the zero-initialised data, runs the
// constructors of globals, and ends the emulation with what the image returns.
extern "C" [[noreturn]] void reset_handler() {
    const std::uint32_t* from = __data_load;
    for (std::uint32_t* to = __data_start; to != __data_end; ++to, ++from) {
        *to = *from;
    }
    for (std::uint32_t* to = __bss_start; to != __bss_end; ++to) {
        *to = 0;
    }
    for (auto* constructor = __init_array_start; constructor != __init_array_end; ++constructor) {
        (*constructor)();
    }
    semihost_exit(image_main() == 0);
}

// Reset, then NMI and the faults: any fault fails the test.
using handler = void (*)();
[[gnu::section(".vectors"), gnu::used]] constexpr handler vectors[] = {
    reset_handler, fault, fault, fault, fault, fault,
};
