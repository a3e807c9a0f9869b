// The firmware: the FCS of "123456789", received in two pieces, reported as hexadecimal.
#include <array>
#include <cstdint>

#include "bare_metal.hpp"
#include "fcs_crc.hpp"

int image_main() {
    const std::uint32_t fcs = fcs_update(fcs_compute("1234"), "56789");
    std::array<char, 10> line{};
    for (std::size_t k = 0; k < 8; ++k) {
        line[k] = "0123456789ABCDEF"[(fcs >> (28 - 4 * k)) & 0xFu];
    }
    line[8] = '\n';
    semihost_write(line.data());
    return 0;
}
