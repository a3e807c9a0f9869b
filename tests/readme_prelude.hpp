// readme_prelude.hpp: what the README's C++ examples work on, and the module's header.
// SPDX-License-Identifier: MIT
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "fcs_crc.hpp"

char frame[18];
std::vector<std::uint8_t> payload;
std::span<const std::uint8_t> received;
std::vector<std::uint32_t> block_fcs_values;
std::uint32_t fcs;
void send(std::uint8_t byte);
