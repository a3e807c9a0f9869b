// zlib_crc32: zlib's crc32() over a byte span, the black-box oracle and peer of fcs_compute.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>

// zlib takes the length as a 32-bit uInt; every input here is far shorter than 4 GiB.
inline std::uint32_t zlib_crc32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}
