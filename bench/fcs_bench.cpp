// fcs_bench: throughput of fcs_compute and its peers over frames of typical and large sizes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "crc32_peers.hpp"
#include "fcs_crc.hpp"
#include "zlib_crc32.hpp"

namespace {

using crc_routine = std::uint32_t (*)(std::span<const std::uint8_t>);

struct routine {
    const char* name;
    crc_routine compute;
};

const auto routines = std::to_array<routine>({
    {"fcs_compute", fcs_compute},
    {"nibble_conventional", peers::nibble_conventional},
    {"bytewise_256", peers::bytewise_256},
    {"bitwise", peers::bitwise},
    {"zlib_crc32", zlib_crc32},
});

// 18: the sample frame; 64: the shortest frame; 1518: the longest untagged frame; the
// others spread the curve from a frame to a long buffer.
constexpr auto sizes =
    std::to_array<std::size_t>({18, 64, 128, 256, 512, 1518, 4096, 16384, 65536});

std::vector<std::uint8_t> fixed_random_bytes(std::size_t count) {
    std::mt19937 generator(0x54AC9BBDu);
    std::vector<std::uint8_t> bytes(count);
    std::generate(bytes.begin(), bytes.end(),
                  [&generator] { return static_cast<std::uint8_t>(generator()); });
    return bytes;
}

void time_routine(benchmark::State& state, crc_routine compute) {
    const auto data = fixed_random_bytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(compute(data));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A peer that disagrees would make its timing meaningless, so none is timed then.
bool peers_agree() {
    bool agree = true;
    for (const std::size_t size : sizes) {
        const auto data = fixed_random_bytes(size);
        const std::uint32_t expected = fcs_compute(data);
        for (const auto& peer : routines) {
            const std::uint32_t got = peer.compute(data);
            if (got != expected) {
                (void)std::fprintf(stderr,
                                   "fcs_bench: %s gives %08X over %zu bytes, fcs_compute %08X\n",
                                   peer.name, got, size, expected);
                agree = false;
            }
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
        auto* timed = benchmark::RegisterBenchmark(each.name, time_routine, each.compute);
        for (const std::size_t size : sizes) {
            timed->Arg(static_cast<std::int64_t>(size));
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
