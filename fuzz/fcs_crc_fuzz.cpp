// fcs_crc_fuzz: differential fuzzing of the CRC module against two independent CRC-32s.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "crc32_reference.hpp"
#include "fcs_crc.hpp"
#include "zlib_crc32.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input{data, size};
    const std::uint32_t fcs = fcs_compute(input);

    if (fcs != crc32_by_definition(input) || fcs != zlib_crc32(input)) {
        std::abort();
    }

    // The first byte picks where the input is cut, so the fuzzer explores splits too.
    const std::size_t split = input.empty() ? 0 : input.front() % (input.size() + 1);
    if (fcs_update(fcs_compute(input.first(split)), input.subspan(split)) != fcs) {
        std::abort();
    }

    if (fcs_update(fcs, fcs_wire_bytes(fcs)) != fcs_residue) {
        std::abort();
    }
    return 0;
}
