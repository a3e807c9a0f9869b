/* flash_filler: constant data in flash, more than lpm's 64 KiB, as a sketch's fonts, images
 * or sound fill a large part: linked before the module, it takes the low flash first unless
 * the module's table is kept there. */
/* SPDX-License-Identifier: MIT */
#include <avr/pgmspace.h>
#include <stdint.h>

/* Three blocks, since one object takes at most 32767 bytes where size_t is 16 bits. */
const uint8_t flash_filler_1[30000] PROGMEM = {1};
const uint8_t flash_filler_2[30000] PROGMEM = {2};
const uint8_t flash_filler_3[30000] PROGMEM = {3};
