// The firmware: the FCS of "123456789", received in two pieces, reported as hexadecimal.
#include <cstdint>

#include "bare_metal.hpp"
#include "fcs_crc.hpp"

int image_main() {
    const std::uint32_t fcs = fcs_update(fcs_compute("1234"), "56789");
    semihost_write_hex(fcs);
    semihost_write("\n");
    return 0;
}
