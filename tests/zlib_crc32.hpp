// zlib_crc32: zlib's crc32() and crc32_combine64(), the black-box oracles and peers of the module.
// SPDX-License-Identifier: MIT
#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>

// zlib takes the length as a 32-bit uInt; every input here is far shorter than 4 GiB.
inline std::uint32_t zlib_crc32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// zlib's continuation of a CRC over more bytes, from any value. Given a null pointer, zlib
// returns its start value 0 instead, so no bytes are passed by a pointer that is not null.
inline std::uint32_t zlib_crc32_update(std::uint32_t value, std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t no_bytes = 0;
    const std::uint8_t* data = bytes.empty() ? &no_bytes : bytes.data();
    return static_cast<std::uint32_t>(crc32(value, data, static_cast<uInt>(bytes.size())));
}

// zlib counts the second piece's length as a signed 64-bit offset.
inline std::uint32_t zlib_crc32_combine(std::uint32_t first, std::uint32_t second,
                                        std::uint64_t second_length) {
    return static_cast<std::uint32_t>(
        crc32_combine64(first, second, static_cast<z_off64_t>(second_length)));
}

// zlib 1.2.12 added the join in two halves: an operator for a length, then its use.
#define ZLIB_HAS_COMBINE_OPERATOR (ZLIB_VERNUM >= 0x12c0)
#if ZLIB_HAS_COMBINE_OPERATOR
inline std::uint32_t zlib_crc32_combine_operator(std::uint64_t second_length) {
    return static_cast<std::uint32_t>(crc32_combine_gen64(static_cast<z_off64_t>(second_length)));
}

inline std::uint32_t zlib_crc32_combine_apply(std::uint32_t first, std::uint32_t second,
                                              std::uint32_t length_operator) {
    return static_cast<std::uint32_t>(crc32_combine_op(first, second, length_operator));
}
#endif
