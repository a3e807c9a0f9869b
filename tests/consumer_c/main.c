/* The C consumer: the FCS of "123456789" received in two pieces, printed as hexadecimal. */
/* SPDX-License-Identifier: MIT */
#include "fcs_crc.h" /* first, so that the header is seen to build on its own */

#include <stdio.h>

int main(void) {
    /* A char buffer, as C drivers hold one: the C functions take it without a cast. */
    static const char digits[] = "123456789";
    const uint32_t fcs = fcs_update(fcs_compute(digits, 4), digits + 4, sizeof digits - 1 - 4);
    return printf("%08lX\n", (unsigned long)fcs) == 9 ? 0 : 1;
}
