// crc32_reference: the IEEE 802.3 CRC-32 as polynomial division, written from its definition.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

constexpr std::uint32_t crc32_generator = 0x04C11DB7u;  // x^32 + ... + 1, without x^32

// Turns a polynomial held with x^31 in bit 31 into one with x^31 in bit 0, and back.
constexpr std::uint32_t reflect(std::uint32_t poly) {
    std::uint32_t reflected = 0;
    for (unsigned bit = 0; bit < 32; ++bit) {
        reflected |= ((poly >> bit) & 1u) << (31 - bit);
    }
    return reflected;
}

// Written from the definition rather than from any table, and usable in constant
// expressions, so that it checks the module's compile-time forms too: each byte is sent least
// significant bit first and divided by the unreflected generator; the register is preset
// to all ones and the remainder complemented. The remainder's x^31 coefficient goes on
// the wire first, so it becomes bit 0 of the returned value, matching the byte order in
// which the FCS follows the frame.
constexpr std::uint32_t crc32_by_definition(std::span<const std::uint8_t> bytes) {
    std::uint32_t remainder = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            const std::uint32_t incoming = (byte >> bit) & 1u;
            const std::uint32_t outgoing = remainder >> 31;
            remainder <<= 1;
            if ((incoming ^ outgoing) != 0) {
                remainder ^= crc32_generator;
            }
        }
    }
    return reflect(~remainder);
}

// `value` * x^count modulo the generator, one shift at a time in the generator's own bit
// order, for a value held as an FCS is, with the coefficient of x^31 in bit 0.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a count cannot pass for a value
inline std::uint32_t times_x_to_the_by_definition(std::uint32_t value, std::uint64_t count) {
    std::uint32_t poly = reflect(value);
    for (std::uint64_t step = 0; step < count; ++step) {
        const bool overflows = (poly >> 31) != 0;
        poly <<= 1;
        if (overflows) {
            poly ^= crc32_generator;
        }
    }
    return reflect(poly);
}
