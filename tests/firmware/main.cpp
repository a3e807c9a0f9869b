// The firmware: the FCS of "123456789", received in two pieces, reported as hexadecimal.
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string_view>

#include "bare_metal.h"
#include "fcs_crc.hpp"

int image_main() {
    using namespace std::string_view_literals;
    const std::uint32_t fcs = fcs_update(fcs_compute("1234"sv), "56789"sv);
    console_write_hex(fcs);
    console_write("\n");
    return 0;
}
