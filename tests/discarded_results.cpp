// Drops the result of every function of the CRC module that returns one: each must warn.
// SPDX-License-Identifier: MIT
#include "fcs_crc.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Each warning is the point: tests/check_nodiscard.sh counts them.
// NOLINTBEGIN(clang-diagnostic-unused-result)
void drop_every_result(std::span<const std::uint8_t> octets, std::span<const std::byte> bytes,
                       std::string_view text, const std::vector<char>& chars) {
    fcs_compute(octets);
    fcs_compute(bytes);
    fcs_compute(text);
    fcs_compute(chars);
    fcs_compute(octets.data(), octets.size());
    fcs_update(0, octets);
    fcs_update(0, bytes);
    fcs_update(0, text);
    fcs_update(0, chars);
    fcs_update(0, octets.data(), octets.size());
    fcs_combine(0, 0, 0);
    fcs_combine_operator(0);
    fcs_combine_apply(0, 0, 0);
    fcs_wire_bytes(0);
}
// NOLINTEND(clang-diagnostic-unused-result)
