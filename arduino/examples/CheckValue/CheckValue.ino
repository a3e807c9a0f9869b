// CheckValue: prints the FCS of "123456789", the CRC-32 check value CBF43926, on the serial port.
// SPDX-License-Identifier: MIT
#include <fcs_crc.h>

void setup() {
    Serial.begin(9600);
    static const char digits[] = "123456789";
    const uint32_t fcs = fcs_compute(digits, sizeof digits - 1);
    Serial.println(fcs, HEX);
}

void loop() {}
