// fcs_crc_image: the CRC module's checks on a bare-metal target, against the definition compiled
// there.
// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "bare_metal.h"
#include "crc32_reference.hpp"
#include "fcs_crc.hpp"

namespace {

constexpr std::array<std::uint8_t, 22> sample_frame_and_fcs{
    0xFF, 0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
    0x06, 0x01, 0x02, 0xAA, 0x01, 0x02, 0x03, 0xBD, 0x9B, 0xAC, 0x54,
};
constexpr std::size_t longest = 2048;
std::array<std::uint8_t, longest> buffer{};

unsigned failures = 0;

// Says which check failed and with what; a check that passes says nothing.
void check(const char* name, std::uint32_t got, std::uint32_t expected) {
    if (got == expected) {
        return;
    }
    ++failures;
    semihost_write(name);
    semihost_write(": got ");
    semihost_write_hex(got);
    semihost_write(", expected ");
    semihost_write_hex(expected);
    semihost_write("\n");
}

// xorshift32: the same inputs at every optimisation level and on every target.
std::uint32_t random_state = 0x54AC9BBDu;
std::uint32_t next_random() {
    random_state ^= random_state << 13;
    random_state ^= random_state >> 17;
    random_state ^= random_state << 5;
    return random_state;
}

std::span<const std::uint8_t> random_input(std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        buffer[i] = static_cast<std::uint8_t>(next_random());
    }
    return std::span{buffer}.first(length);
}

// The configuration and control register: with UNALIGN_TRP set, an unaligned word load
// faults. ARMv6-M cores cannot load unaligned words at all, and their code runs here on an
// ARMv7-M board that could, so only the trap shows that the module never tries.
void trap_unaligned_loads() {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast, performance-no-int-to-ptr)
    auto& control = *reinterpret_cast<volatile std::uint32_t*>(0xE000ED14u);
    control = control | 0x8u;
}

#if FCS_TEST_TABLE_IN_RAM
extern "C" std::uint32_t __data_start[], __data_end[];  // set by mps2.ld

bool table_is_in_ram() {
    const auto* table = static_cast<const void*>(fcs_nibble_table.data());
    return table >= static_cast<const void*>(__data_start) &&
           table < static_cast<const void*>(__data_end);
}
#endif

}  // namespace

int image_main() {
    trap_unaligned_loads();
#if FCS_TEST_TABLE_IN_RAM
    check("fcs_nibble_table in the RAM data section", table_is_in_ram() ? 1 : 0, 1);
#endif
    const std::span<const std::uint8_t> frame_and_fcs{sample_frame_and_fcs};
    check("empty input", fcs_compute(frame_and_fcs.first(0)), 0);
    check("123456789", fcs_compute(std::string_view{"123456789"}), 0xCBF43926u);
    check("sample frame", fcs_compute(frame_and_fcs.first(18)), 0x54AC9BBDu);
    check("sample frame and its FCS", fcs_compute(frame_and_fcs), fcs_residue);

    // Short enough for the serial loop and long enough for lanes, with every remainder.
    const std::span<const std::uint8_t> whole = random_input(300);
    const std::uint32_t expected = crc32_by_definition(whole);
    for (std::size_t split = 0; split <= whole.size(); ++split) {
        const std::uint32_t head = fcs_compute(whole.first(split));
        const std::span<const std::uint8_t> tail = whole.subspan(split);
        check("fcs_update at a split", fcs_update(head, tail), expected);
        check("fcs_combine at a split", fcs_combine(head, fcs_compute(tail), tail.size()),
              expected);
    }

    // Every start from a word boundary, every length around the word steps, and every
    // split: the bytes before the first boundary, the words, and the bytes after.
    const std::span<const std::uint8_t> aligned = random_input(64 + 3);
    for (std::size_t start = 0; start < 4; ++start) {
        for (std::size_t length = 0; length <= 64; ++length) {
            const std::span<const std::uint8_t> input = aligned.subspan(start, length);
            const std::uint32_t whole_fcs = crc32_by_definition(input);
            check("offset and length", fcs_compute(input), whole_fcs);
            for (std::size_t split = 0; split <= length; split += 1 + length / 8) {
                check("offset, length and split",
                      fcs_update(fcs_compute(input.first(split)), input.subspan(split)), whole_fcs);
            }
        }
    }

    for (int round = 0; round < 400; ++round) {
        const std::span<const std::uint8_t> input = random_input(next_random() % (longest + 1));
        check("random input", fcs_compute(input), crc32_by_definition(input));
    }

    semihost_write(failures == 0 ? "fcs_crc image: all checks passed\n"
                                 : "fcs_crc image: checks FAILED\n");
    return failures == 0 ? 0 : 1;
}
