// fcs_crc: the folded nibble table, the proof of its entries, and the CRC loop.
#include "fcs_crc.hpp"

namespace {

constexpr std::uint32_t reflected_polynomial = 0xEDB88320u;
constexpr std::uint32_t top_nibble = 0xF0000000u;

// The conventional 4-bit entry of the reflected CRC-32: the nibble shifted through
// the register four times, the polynomial folded in whenever a 1 drops out.
constexpr std::uint32_t conventional_nibble_entry(std::uint32_t nibble) noexcept {
    std::uint32_t entry = nibble;
    for (int shift = 0; shift < 4; ++shift) {
        entry = (entry & 1u) != 0 ? (entry >> 1) ^ reflected_polynomial : entry >> 1;
    }
    return entry;
}

}  // namespace

// The running value is kept as the complement of the conventional register r, so it
// starts at 0 (r's preset of all ones) and ends as the FCS (r's final complement).
// One conventional nibble step is r' = (r >> 4) ^ S[(r ^ n) & 0xF]. With v = ~r:
//   ~r >> 4 is ~(v >> 4) with its top nibble cleared, that is (v >> 4) ^ 0x0FFFFFFF,
//   and (~v ^ n) & 0xF is 15 - ((v ^ n) & 0xF),
// so v' = ~r' = (v >> 4) ^ S[15 - ((v ^ n) & 0xF)] ^ 0xF0000000. The table below is
// therefore S reversed with its top nibble inverted, and the loop needs no complement.
constexpr std::array<std::uint32_t, 16> fcs_nibble_table{
    0x4DBDF21Cu, 0x500AE278u, 0x76D3D2D4u, 0x6B64C2B0u,  // 0-3
    0x3B61B38Cu, 0x26D6A3E8u, 0x000F9344u, 0x1DB88320u,  // 4-7
    0xA005713Cu, 0xBDB26158u, 0x9B6B51F4u, 0x86DC4190u,  // 8-11
    0xD6D930ACu, 0xCB6E20C8u, 0xEDB71064u, 0xF0000000u,  // 12-15
};

namespace {

constexpr bool table_follows_folding_rule() noexcept {
    for (std::uint32_t i = 0; i < fcs_nibble_table.size(); ++i) {
        if (fcs_nibble_table[i] != (conventional_nibble_entry(15u - i) ^ top_nibble)) {
            return false;
        }
    }
    return true;
}
static_assert(table_follows_folding_rule(), "an entry of fcs_nibble_table is mistyped");

constexpr std::uint32_t nibble_step(std::uint32_t value) noexcept {
    return (value >> 4) ^ fcs_nibble_table[value & 0xFu];
}

// Each byte is consumed low nibble first. Xoring the whole byte in at once is the same
// as xoring each nibble just before its look-up: the high nibble rides in bits 4-7,
// which the first index ignores, the first shift brings it down to bits 0-3 for the
// second index, and the second shift drops it. The loop xors each byte in before the
// preceding look-up's result rather than after it, which xor's associativity allows:
// that leaves only a mask, a look-up and one xor per nibble on the chain of dependent
// operations, so the loop runs at the speed of its look-ups.
constexpr std::uint32_t fold_bytes(std::uint32_t value,
                                   std::span<const std::uint8_t> bytes) noexcept {
    if (bytes.empty()) {
        return value;
    }
    value ^= bytes.front();
    for (const std::uint8_t next : bytes.subspan(1)) {
        const std::uint32_t half = nibble_step(value);
        value = ((half >> 4) ^ next) ^ fcs_nibble_table[half & 0xFu];
    }
    return nibble_step(nibble_step(value));
}

constexpr std::array<std::uint8_t, 9> check_input{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
static_assert(fold_bytes(0, check_input) == 0xCBF43926u,
              "the CRC-32 check value of \"123456789\" is 0xCBF43926");

}  // namespace

// With the preset and complement folded into the table, the running value after any
// prefix is that prefix's FCS, so a finished FCS is also a valid place to resume.
std::uint32_t fcs_update(std::uint32_t value, std::span<const std::uint8_t> bytes) noexcept {
    return fold_bytes(value, bytes);
}

std::uint32_t fcs_compute(std::span<const std::uint8_t> bytes) noexcept {
    return fold_bytes(0, bytes);
}
