/* simavr_run: runs an AVR image in simavr as the bare-metal tests run theirs on QEMU: what it
 * writes to GPIOR0 or sends on USART0 (where the part has one) goes to standard output, the
 * byte it writes to GPIOR1 is its exit status, and it stops there, or when it sleeps with
 * interrupts off, or after a cycle limit: an Arduino sketch, which loops for ever, is given one
 * and ends with status 0. A write to GPIOR2 latches the count of cycles run so far, which the
 * next four reads of GPIOR2 give, low byte first: the benchmark image counts cycles by it.
 * Whatever the image says, the run fails if its stack ever came down into its static data:
 * on a part with 512 bytes of SRAM, that is how an image that does not fit shows. */
/* SPDX-License-Identifier: MIT */
#include <fcntl.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <simavr/avr_uart.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <simavr/sim_io.h>

/* Each core's general-purpose I/O registers GPIOR0, GPIOR1 and GPIOR2 at their data addresses,
 * 0x20 above the I/O addresses <avr/io*.h> gives them, which simavr's cores do not name. */
static const struct mcu {
    const char *name;
    avr_io_addr_t console_register, exit_register, cycle_register;
} mcus[] = {
    {"atmega328p", 0x3E, 0x4A, 0x4B},
    {"atmega1284p", 0x3E, 0x4A, 0x4B},
    {"atmega2560", 0x3E, 0x4A, 0x4B},
    {"attiny85", 0x31, 0x32, 0x33},
};
/* About a minute of the simulator's time: a test that has not ended by then hangs. */
static const avr_cycle_count_t cycle_limit = 20000000000ull;

/* What the image has told the runner: its status, once it writes one, and the cycle count it
 * last latched, with the byte of it that the next read gives; and whether the instruction run
 * last wrote the stack pointer's low byte, and whether its high byte was written without it
 * and the low byte is still to come. */
struct run {
    int exit_status;
    avr_cycle_count_t latched_cycles;
    unsigned latched_byte;
    bool stack_low_written;
    bool stack_high_alone;
};

/* Each callback takes simavr's parameters, in simavr's order. */
/* NOLINTBEGIN(bugprone-easily-swappable-parameters) */
static void console_write(avr_t *avr, avr_io_addr_t address, uint8_t value, void *unused) {
    (void)avr;
    (void)address;
    (void)unused;
    putchar(value);
}

static void uart_output(struct avr_irq_t *irq, uint32_t value, void *unused) {
    (void)irq;
    (void)unused;
    putchar((int)(value & 0xFFu));
}

static void exit_write(avr_t *avr, avr_io_addr_t address, uint8_t value, void *state) {
    struct run *const run = state;
    (void)address;
    run->exit_status = value;
    avr->state = cpu_Done;
}

static void cycle_latch(avr_t *avr, avr_io_addr_t address, uint8_t value, void *state) {
    struct run *const run = state;
    (void)address;
    (void)value;
    run->latched_cycles = avr->cycle;
    run->latched_byte = 0;
}

static uint8_t cycle_read(avr_t *avr, avr_io_addr_t address, void *state) {
    struct run *const run = state;
    (void)avr;
    (void)address;
    const unsigned byte = run->latched_byte;
    run->latched_byte = (run->latched_byte + 1) % 4;
    return (uint8_t)(run->latched_cycles >> (8 * byte));
}

/* A push or call writes both bytes of the stack pointer in one instruction; code that moves it
 * further writes the high byte with one out and the low byte with another out two instructions
 * later, and in between the pointer is neither its old value nor its new one. */
static void stack_low_write(avr_t *avr, avr_io_addr_t address, uint8_t value, void *state) {
    struct run *const run = state;
    avr->data[address] = value;
    run->stack_low_written = true;
    run->stack_high_alone = false;
}

static void stack_high_write(avr_t *avr, avr_io_addr_t address, uint8_t value, void *state) {
    struct run *const run = state;
    avr->data[address] = value;
    if (!run->stack_low_written) {
        run->stack_high_alone = true;
    }
}
/* NOLINTEND(bugprone-easily-swappable-parameters) */

/* simavr says on standard output what it loads, and standard output is the image's console:
 * while it loads, its words go to /dev/null. */
static int quiet_begin(void) {
    (void)fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    return saved;
}

static void quiet_end(int saved) {
    (void)fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
}

int main(int argc, char **argv) {
    if (argc != 3 && argc != 4) {
        (void)fprintf(stderr, "usage: simavr_run MCU IMAGE [CYCLES]\n");
        return 2;
    }
    const int sketch = argc == 4;
    const avr_cycle_count_t limit = sketch ? strtoull(argv[3], NULL, 10) : cycle_limit;
    const int saved = quiet_begin();
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof firmware);
    const int read = elf_read_firmware(argv[2], &firmware);
    quiet_end(saved);
    if (read != 0) {
        (void)fprintf(stderr, "simavr_run: cannot read %s\n", argv[2]);
        return 2;
    }
    const struct mcu *mcu = NULL;
    for (size_t index = 0; index < sizeof mcus / sizeof mcus[0]; ++index) {
        if (strcmp(mcus[index].name, argv[1]) == 0) {
            mcu = &mcus[index];
        }
    }
    avr_t *avr = mcu == NULL ? NULL : avr_make_mcu_by_name(argv[1]);
    if (avr == NULL) {
        (void)fprintf(stderr, "simavr_run: no such core %s, or not one whose registers it knows\n",
                      argv[1]);
        return 2;
    }
    avr_init(avr);
    avr->frequency = 16000000;
    avr->log = 0;
    const int saved_again = quiet_begin();
    avr_load_firmware(avr, &firmware);
    quiet_end(saved_again);
    struct run run = {-1, 0, 0, false, false};
    avr_register_io_write(avr, mcu->console_register, console_write, NULL);
    avr_register_io_write(avr, mcu->exit_register, exit_write, &run);
    avr_register_io_write(avr, mcu->cycle_register, cycle_latch, &run);
    avr_register_io_read(avr, mcu->cycle_register, cycle_read, &run);
    avr_register_io_write(avr, R_SPL, stack_low_write, &run);
    avr_register_io_write(avr, R_SPH, stack_high_write, &run);
    /* The UART's own line printing is turned off: its bytes go out as they are sent. A part
     * without one (an ATtiny85) has no such interrupt request in simavr's core. */
    avr_irq_t *const uart = avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT);
    if (uart != NULL) {
        uint32_t flags = 0;
        avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
        flags &= ~(uint32_t)AVR_UART_FLAG_STDIO;
        avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
        avr_irq_register_notify(uart, uart_output, NULL);
    }
    /* Start-up copies .data to the start of SRAM and clears .bss after it; the stack grows down
     * from the end. Its lowest byte is one above the lowest stack pointer, read after each
     * instruction that leaves it whole, since a push writes at the pointer and then moves it
     * down. */
    const unsigned static_end = avr->ioend + 1u + firmware.datasize + firmware.bsssize;
    unsigned lowest_stack_byte = avr->ramend + 1u;
    int state = cpu_Running;
    while (state != cpu_Done && state != cpu_Crashed && avr->cycle < limit) {
        run.stack_low_written = false;
        state = avr_run(avr);
        if (run.stack_high_alone) {
            continue;
        }
        const unsigned stack_pointer = avr->data[R_SPL] | (unsigned)avr->data[R_SPH] << 8;
        if (stack_pointer + 1u < lowest_stack_byte) {
            lowest_stack_byte = stack_pointer + 1u;
        }
    }
    (void)fflush(stdout);
    if (lowest_stack_byte < static_end) {
        (void)fprintf(stderr,
                      "simavr_run: the stack came down to 0x%X, into the static data below 0x%X\n",
                      lowest_stack_byte, static_end);
        return 1;
    }
    if (run.exit_status < 0 && sketch && state != cpu_Crashed) {
        return 0;
    }
    if (run.exit_status < 0) {
        (void)fprintf(stderr, "simavr_run: the image stopped without a status after %llu cycles\n",
                      (unsigned long long)avr->cycle);
        return 1;
    }
    return run.exit_status;
}
