// The plugin: exports one function of its own, which computes the check value with the module.
// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string_view>

#include "fcs_crc.hpp"

extern "C" [[gnu::visibility("default")]] std::uint32_t plugin_check_value() {
    return fcs_compute(std::string_view{"123456789"});
}
