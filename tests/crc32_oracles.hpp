// crc32_oracles: the independent CRC-32s that the module is checked against on this target.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "crc32_reference.hpp"
#if FCS_TEST_WITH_ZLIB
#include "zlib_crc32.hpp"
#endif

struct crc32_oracle {
    const char* name;
    std::uint32_t (*compute)(std::span<const std::uint8_t>);
};

// zlib is an oracle where it is built for the target; the definition is one everywhere.
inline const auto crc32_oracles = std::to_array<crc32_oracle>({
    {"polynomial division", crc32_by_definition},
#if FCS_TEST_WITH_ZLIB
        {"zlib", zlib_crc32},
#endif
});
