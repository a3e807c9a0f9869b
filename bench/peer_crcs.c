/* peer_crcs: the textbook nibble loop and the 256-entry byte-table CRC-32 on their own, for
 * bench/sizes.sh to weigh. */
/* SPDX-License-Identifier: MIT */
#include "crc32_peers.h"

uint32_t nibble_conventional_crc(const uint8_t *bytes, size_t count);
uint32_t bytewise_256_crc(const uint8_t *bytes, size_t count);

uint32_t nibble_conventional_crc(const uint8_t *bytes, size_t count) {
    return crc32_nibble_conventional(bytes, count);
}

uint32_t bytewise_256_crc(const uint8_t *bytes, size_t count) {
    return crc32_bytewise_256(bytes, count);
}
