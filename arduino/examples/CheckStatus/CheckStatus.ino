// CheckStatus: the FCS of "123456789" against the check value CBF43926, for a board without a
// serial port (the Gemma's ATtiny85): the result goes to the general-purpose register GPIOR1,
// 0 where they agree, where a simulator or a debugger reads it.
// SPDX-License-Identifier: MIT
#include <fcs_crc.h>

void setup() {
    static const char digits[] = "123456789";
    GPIOR1 = fcs_compute(digits, sizeof digits - 1) == 0xCBF43926u ? 0 : 1;
}

void loop() {}
