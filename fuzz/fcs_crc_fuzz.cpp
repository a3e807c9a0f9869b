// fcs_crc_fuzz: differential fuzzing of the CRC module against two independent CRC-32s.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "crc32_reference.hpp"
#include "fcs_crc.hpp"
#include "zlib_crc32.hpp"
#if FCS_FUZZ_FORMS
#include "fcs_crc_forms.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte also picks how far past the buffer's start the input begins, so that
    // the bytes before the first word boundary vary too.
    const std::span<const std::uint8_t> whole{data, size};
    const std::size_t start = whole.empty() ? 0 : std::min<std::size_t>(whole[0] & 3u, size);
    const std::span<const std::uint8_t> input = whole.subspan(start);
    size = input.size();
    const std::uint32_t fcs = fcs_compute(input);

    if (fcs != crc32_by_definition(input) || fcs != zlib_crc32(input)) {
        std::abort();
    }
#if FCS_FUZZ_FORMS && FCS_CRC_AVX2
    // Both forms, whichever the dispatch took.
    if (fcs_form_portable(0, input.data(), size) != fcs ||
        (__builtin_cpu_supports("avx2") && fcs_form_avx2(0, input.data(), size) != fcs)) {
        std::abort();
    }
#endif

    // The first two bytes pick where the input is cut, so the fuzzer explores splits too,
    // anywhere in inputs long enough for streams and lanes.
    const std::size_t pick = size < 2 ? 0 : input[0] | (std::size_t{input[1]} << 8);
    const std::size_t split = pick % (size + 1);
    const std::uint32_t head = fcs_compute(input.first(split));
    const std::span<const std::uint8_t> tail = input.subspan(split);
    const std::uint32_t tail_fcs = fcs_compute(tail);
    if (fcs_update(head, tail) != fcs || fcs_combine(head, tail_fcs, tail.size()) != fcs ||
        fcs_combine_apply(head, tail_fcs, fcs_combine_operator(tail.size())) != fcs) {
        std::abort();
    }

    if (fcs_update(fcs, fcs_wire_bytes(fcs)) != fcs_residue) {
        std::abort();
    }
    return 0;
}
