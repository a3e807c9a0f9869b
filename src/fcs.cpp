// fcs: prints the frame check sequence of a built-in Ethernet frame, in wire order.
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "fcs_crc.hpp"

namespace {

// Destination address, source address, length/type and four payload bytes; no FCS.
constexpr std::array<std::uint8_t, 18> sample_frame{
    0xFF, 0xDE, 0xAD, 0xBE, 0xEF, 0x00,  // destination address
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06,  // source address
    0x01, 0x02,                          // length/type
    0xAA, 0x01, 0x02, 0x03,              // payload
};

// Hands all of `text` to `fd`, resuming after short and interrupted writes.
// Returns false with errno set when the descriptor takes no more.
bool write_all(int fd, std::span<const char> text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        text = text.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the FCS bytes least significant first, the order in which they follow the
// frame on the wire, as "XX " each, then a newline. The line goes out in one write
// straight to the descriptor: 13 bytes reach a pipe atomically, so concurrent runs
// never interleave, and no stdio buffer is allocated.
bool print_fcs(std::uint32_t value) {
    constexpr std::array<char, 16> hex_digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::array<char, 13> line{};
    std::size_t next = 0;
    for (const std::uint8_t byte : fcs_wire_bytes(value)) {
        line[next++] = hex_digits[byte >> 4];
        line[next++] = hex_digits[byte & 0xFu];
        line[next++] = ' ';
    }
    line[next] = '\n';
    return write_all(STDOUT_FILENO, line);
}

// A result that never reached its reader must not pass for success: say why on
// standard error, as one line, so that the caller's exit status can be trusted.
void report_write_error(int error) {
    constexpr std::string_view prefix = "fcs: write error: ";
    const std::string_view reason = std::strerror(error);
    std::array<char, 256> message{};
    const std::size_t kept = std::min(reason.size(), message.size() - prefix.size() - 1);
    auto* end = std::copy(prefix.begin(), prefix.end(), message.begin());
    end = std::copy_n(reason.begin(), kept, end);
    *end = '\n';
    write_all(STDERR_FILENO, std::span{message}.first(prefix.size() + kept + 1));
}

}  // namespace

int main() {
    if (!print_fcs(fcs_compute(sample_frame))) {
        report_write_error(errno);
        return 1;
    }
    return 0;
}
