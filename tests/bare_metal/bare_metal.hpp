// bare_metal: what a bare-metal test image has: its entry, and the debugger's console and exit.
#pragma once

#include <cstdint>

// The image's own code, run after reset; 0 means that it succeeded. (C++ forbids calling
// main, and the startup code must call the entry.)
int image_main();

// Prints `text`, which ends at its zero byte, on the host's standard output.
void semihost_write(const char* text);

// Prints `value` as eight hexadecimal digits, most significant first.
void semihost_write_hex(std::uint32_t value);

// Ends the emulation, with status 0 on success and 1 otherwise.
[[noreturn]] void semihost_exit(bool success);
