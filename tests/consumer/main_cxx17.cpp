// The C++17 consumer: the FCS of "123456789" through the C interface, printed as hexadecimal.
// SPDX-License-Identifier: MIT
#include "fcs_crc.h"  // first, so that the header is seen to build on its own

#include <cstdint>
#include <cstdio>
#include <string_view>

int main() {
    // A u8 literal is an array of char in C++17 and of char8_t in C++20, so this line
    // compiles only if the program kept its own standard.
    const std::string_view digits = u8"123456789";
    const std::string_view tail = digits.substr(4);
    const std::uint32_t fcs = fcs_update(fcs_compute(digits.data(), 4), tail.data(), tail.size());
    return std::printf("%08X\n", static_cast<unsigned>(fcs)) == 9 ? 0 : 1;
}
