// The consumer: the FCS of "123456789" received in two pieces, printed as hexadecimal.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"  // first, so that the header is seen to build on its own

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

int main() {
    constexpr std::array<std::uint8_t, 9> digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    const std::span<const std::uint8_t> all{digits};
    const std::uint32_t fcs = fcs_update(fcs_compute(all.first(4)), all.subspan(4));
    return std::printf("%08X\n", static_cast<unsigned>(fcs)) == 9 ? 0 : 1;
}
