/* board_avr: the console and exit of an AVR image under simavr_run, over two I/O registers. */
/* SPDX-License-Identifier: MIT */
#include <avr/io.h>

#include "bare_metal.h"

/* simavr_run prints what GPIOR0 is given and ends with the status GPIOR1 is given; avr-libc's
 * start-up code has set the stack, copied the data and cleared the rest before main. */
void console_write(const char *text) {
    for (; *text != '\0'; ++text) {
        GPIOR0 = (uint8_t)*text;
    }
}

/* Text in flash, as TEXT leaves it, read a byte at a time with lpm. */
void console_write_text(const char *text) {
    for (char character = (char)pgm_read_byte(text); character != '\0';
         character = (char)pgm_read_byte(++text)) {
        GPIOR0 = (uint8_t)character;
    }
}

void board_exit(bool success) {
    GPIOR1 = success ? 0 : 1;
    for (;;) {
    }
}

int main(void) { board_exit(image_main() == 0); }
