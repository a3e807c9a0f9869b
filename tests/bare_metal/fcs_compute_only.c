/* fcs_compute_only: firmware that calls fcs_compute and nothing else of the module, so that what
 * its link keeps of the module is what computing an FCS costs. */
/* SPDX-License-Identifier: MIT */
#include "bare_metal.h"
#include "fcs_crc.h"

int image_main(void) {
    static const char digits[] = "123456789";
    const uint32_t fcs = fcs_compute(digits, sizeof digits - 1);
    console_write_hex(fcs);
    console_write("\n");
    return fcs == 0xCBF43926u ? 0 : 1;
}
