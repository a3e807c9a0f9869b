/* console: the numbers a bare-metal image prints, in digits, over any board's console_write. */
/* SPDX-License-Identifier: MIT */
#include "bare_metal.h"

void console_write_hex(uint32_t value) {
    char digits[9];
    for (unsigned k = 0; k < 8; ++k) {
        digits[k] = "0123456789ABCDEF"[(value >> (28u - 4u * k)) & 0xFu];
    }
    digits[8] = '\0';
    console_write(digits);
}

void console_write_decimal(uint32_t value) {
    char digits[11];
    unsigned first = sizeof digits - 1;
    digits[first] = '\0';
    do {
        digits[--first] = (char)('0' + value % 10u);
        value /= 10u;
    } while (value != 0);
    console_write(&digits[first]);
}
