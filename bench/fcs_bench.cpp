// fcs_bench: throughput of fcs_compute and its peers over frames of many sizes, and of joins.
// SPDX-License-Identifier: MIT
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "crc32_peers.hpp"
#include "fcs_crc.hpp"
#include "placed_input.hpp"
#include "zlib_crc32.hpp"
#if FCS_BENCH_FORMS
#include "fcs_crc_forms.h"
#endif

namespace {

using crc_routine = std::uint32_t (*)(std::span<const std::uint8_t>);

struct routine {
    const char* name;
    crc_routine compute;
};

#if FCS_BENCH_FORMS && FCS_CRC_AVX2
// The portable form alone, where the build has the AVX2 form too: what the AVX2 form is held
// to at every size, and what holds the portable form to its own limits on any processor.
constexpr bool has_portable_peer = true;
std::uint32_t portable_compute(std::span<const std::uint8_t> bytes) {
    return fcs_form_portable(0, bytes.data(), bytes.size());
}
#else
constexpr bool has_portable_peer = false;
std::uint32_t portable_compute(std::span<const std::uint8_t> bytes) { return fcs_compute(bytes); }
#endif

const auto routines = std::to_array<routine>({
    {"fcs_compute", [](std::span<const std::uint8_t> bytes) { return fcs_compute(bytes); }},
    {"nibble_conventional", peers::nibble_conventional},
    {"bytewise_256", peers::bytewise_256},
    {"bitwise", peers::bitwise},
    {"zlib_crc32", zlib_crc32},
    {"fcs_portable", portable_compute},
});

// The speed limits are judged at several placements of the input (placed_input.hpp).
const auto placed_routines = std::to_array<routine>({
    {"placed_fcs_compute", [](std::span<const std::uint8_t> bytes) { return fcs_compute(bytes); }},
    {"placed_fcs_portable", portable_compute},
    {"placed_bytewise_256", peers::bytewise_256},
    {"placed_zlib_crc32", zlib_crc32},
});
constexpr auto placed_sizes =
    std::to_array<std::size_t>({18, 48, 64, 65, 128, 256, 594, 1088, 1518, 4096, 65536});

// 18: the sample frame; 64: the shortest frame; 1518: the longest untagged frame; the
// others spread the curve from a frame to a long buffer, with three between 128 bytes, where
// the portable form's streams start, and 256, so that moving their start shows.
constexpr auto sizes =
    std::to_array<std::size_t>({18, 64, 128, 160, 192, 224, 256, 512, 1518, 4096, 16384, 65536});

void time_routine(benchmark::State& state, crc_routine compute) {
    const auto data = fixed_random_bytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(compute(data));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void time_placed_routine(benchmark::State& state, crc_routine compute) {
    static const auto arena = placement_arena(0);
    const std::span<const std::uint8_t> data = placed(
        arena, static_cast<std::size_t>(state.range(1)), static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(compute(data));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Joining: the lengths of the sample frame, of the longest untagged frame, and of a piece
// far beyond memory. Each timed call takes the previous result, so calls cannot overlap
// and the time is that of one join after another.
constexpr auto combine_lengths = std::to_array<std::int64_t>({18, 1518, std::int64_t{1} << 40});

using combine_routine = std::uint32_t (*)(std::uint32_t, std::uint32_t, std::uint64_t);
using combine_apply_routine = std::uint32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t);

struct combine_peer {
    const char* name;
    combine_routine combine;
};

struct combine_apply_peer {
    const char* name;
    std::uint32_t (*generate)(std::uint64_t);
    combine_apply_routine apply;
};

const auto combine_peers = std::to_array<combine_peer>({
    {"fcs_combine", fcs_combine},
    {"zlib_crc32_combine64", zlib_crc32_combine},
});

const auto combine_apply_peers = std::to_array<combine_apply_peer>({
    {"fcs_combine_apply", fcs_combine_operator, fcs_combine_apply},
#if ZLIB_HAS_COMBINE_OPERATOR
        {"zlib_crc32_combine_op", zlib_crc32_combine_operator, zlib_crc32_combine_apply},
#endif
});

void time_combine(benchmark::State& state, combine_routine combine) {
    const auto length = static_cast<std::uint64_t>(state.range(0));
    std::uint32_t joined = 0x54AC9BBDu;
    for (auto _ : state) {
        joined = combine(joined, 0x2144DF1Cu, length);
        benchmark::DoNotOptimize(joined);
    }
}

void time_combine_apply(benchmark::State& state, combine_apply_peer peer) {
    const std::uint32_t length_operator = peer.generate(static_cast<std::uint64_t>(state.range(0)));
    std::uint32_t joined = 0x54AC9BBDu;
    for (auto _ : state) {
        joined = peer.apply(joined, 0x2144DF1Cu, length_operator);
        benchmark::DoNotOptimize(joined);
    }
}

bool report_disagreement(const char* name, std::uint64_t size, std::uint32_t got,
                         std::uint32_t expected) {
    if (got != expected) {
        (void)std::fprintf(stderr, "fcs_bench: %s gives %08X at %llu bytes, the module %08X\n",
                           name, got, static_cast<unsigned long long>(size), expected);
    }
    return got == expected;
}

// A peer that disagrees would make its timing meaningless, so none is timed then.
bool peers_agree() {
    bool agree = true;
    for (const std::size_t size : sizes) {
        const auto data = fixed_random_bytes(size);
        const std::uint32_t expected = fcs_compute(data);
        for (const auto& peer : routines) {
            agree = agree && report_disagreement(peer.name, size, peer.compute(data), expected);
        }
        for (const auto& peer : placed_routines) {
            agree = agree && report_disagreement(peer.name, size, peer.compute(data), expected);
        }
    }
    for (const std::int64_t signed_length : combine_lengths) {
        const auto length = static_cast<std::uint64_t>(signed_length);
        const std::uint32_t expected = fcs_combine(0x54AC9BBDu, 0x2144DF1Cu, length);
        for (const auto& peer : combine_peers) {
            agree = agree &&
                    report_disagreement(peer.name, length,
                                        peer.combine(0x54AC9BBDu, 0x2144DF1Cu, length), expected);
        }
        for (const auto& peer : combine_apply_peers) {
            agree = agree &&
                    report_disagreement(peer.name, length,
                                        peer.apply(0x54AC9BBDu, 0x2144DF1Cu, peer.generate(length)),
                                        expected);
        }
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !peers_agree()) {
        return 1;
    }
    for (const auto& each : routines) {
        if (!has_portable_peer && each.compute == portable_compute) {
            continue;
        }
        auto* timed = benchmark::RegisterBenchmark(each.name, time_routine, each.compute);
        for (const std::size_t size : sizes) {
            timed->Arg(static_cast<std::int64_t>(size));
        }
    }
    for (const auto& each : placed_routines) {
        if (!has_portable_peer && each.compute == portable_compute) {
            continue;
        }
        auto* timed = benchmark::RegisterBenchmark(each.name, time_placed_routine, each.compute);
        for (const std::size_t size : placed_sizes) {
            for (std::size_t placement = 0; placement < placements; ++placement) {
                timed->Args(
                    {static_cast<std::int64_t>(size), static_cast<std::int64_t>(placement)});
            }
        }
    }
    for (const auto& each : combine_peers) {
        auto* timed = benchmark::RegisterBenchmark(each.name, time_combine, each.combine);
        for (const std::int64_t length : combine_lengths) {
            timed->Arg(length);
        }
    }
    for (const auto& each : combine_apply_peers) {
        auto* timed = benchmark::RegisterBenchmark(each.name, time_combine_apply, each);
        for (const std::int64_t length : combine_lengths) {
            timed->Arg(length);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
