/* readme_prelude.h: what the README's C examples work on, declared as a program would, and
 * the module's header, for the examples that do not name it. */
/* SPDX-License-Identifier: MIT */
#include <stddef.h>
#include <stdint.h>

#include "fcs_crc.h"

uint8_t frame[1518 + 4];
size_t length = 60;
const uint8_t *received = frame;
size_t received_length = 64;
const char *header = "header";
size_t header_length = 6;
const uint8_t *payload = frame;
size_t payload_length = 46;
uint32_t fcs;
#if defined(__AVR__)
#include <avr/pgmspace.h>

/* A bootloader's view of the application: its length in flash from address 0. */
uint32_t application_length = 0x1F000;
#endif
