// Drops the result of every function of the CRC module that returns one: each must warn.
#include "fcs_crc.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

void drop_every_result(std::span<const std::uint8_t> octets, std::span<const std::byte> bytes,
                       std::string_view text) {
    fcs_compute(octets);
    fcs_compute(bytes);
    fcs_compute(text);
    fcs_update(0, octets);
    fcs_update(0, bytes);
    fcs_update(0, text);
    fcs_combine(0, 0, 0);
    fcs_wire_bytes(0);
}
