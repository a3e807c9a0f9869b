// The installed library: a function of its own built on the module.
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <span>

#include "fcs_crc.hpp"

std::uint32_t checksum_of(std::span<const std::uint8_t> bytes) { return fcs_compute(bytes); }
