// crc32_reference: the IEEE 802.3 CRC-32 as polynomial division, written from its definition.
#pragma once

#include <cstdint>
#include <span>

// Written from the definition rather than from any table: each byte is sent least
// significant bit first and divided by the unreflected generator x^32 + ... + 1
// (0x04C11DB7); the register is preset to all ones and the remainder complemented.
// The remainder's x^31 coefficient goes on the wire first, so it becomes bit 0 of
// the returned value, matching the byte order in which the FCS follows the frame.
inline std::uint32_t crc32_by_definition(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t generator = 0x04C11DB7u;
    std::uint32_t remainder = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            const std::uint32_t incoming = (byte >> bit) & 1u;
            const std::uint32_t outgoing = remainder >> 31;
            remainder <<= 1;
            if ((incoming ^ outgoing) != 0) {
                remainder ^= generator;
            }
        }
    }
    remainder = ~remainder;
    std::uint32_t wire_order = 0;
    for (unsigned bit = 0; bit < 32; ++bit) {
        wire_order |= ((remainder >> bit) & 1u) << (31 - bit);
    }
    return wire_order;
}
