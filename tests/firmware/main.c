/* The firmware in C: the FCS of "123456789", received in two pieces, reported as hexadecimal. */
/* SPDX-License-Identifier: MIT */
#include "bare_metal.h"
#include "fcs_crc.h"

int image_main(void) {
    static const char digits[] = "123456789";
    const uint32_t fcs = fcs_update(fcs_compute(digits, 4), digits + 4, sizeof digits - 1 - 4);
    console_write_hex(fcs);
    console_write("\n");
    return 0;
}
