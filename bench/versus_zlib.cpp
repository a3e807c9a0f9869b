// versus_zlib: how many times zlib's crc32() takes as long as fcs_compute, size by size, at the
// worst of 8 placements of the input. bench/versus_zlib.sh runs it pinned, with the sizes where
// the module changes path, and heads and sums up its table.
//
// Usage: versus_zlib [--rounds=N] [--sweep] [--list] [SIZE...]
// Without a SIZE, or with --sweep, it measures its own sweep (every 16 bytes from 48 to 1024,
// every 64 from 1088 to 4096, 594, 1518, 16384 and 65536, and one byte below, at and one above
// the first length of each of fcs_update's paths, as tests/path_lengths.hpp has them), with
// the SIZEs given besides. With --list it prints the sizes it would measure, one a line, and
// measures none.
// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "fcs_crc.hpp"
#include "path_lengths.hpp"
#include "placed_input.hpp"
#include "zlib_crc32.hpp"

namespace {

using crc_routine = std::uint32_t (*)(std::span<const std::uint8_t>);
using steady = std::chrono::steady_clock;

// zlib counts in a 32-bit uInt, and a larger input would only measure the memory.
constexpr std::size_t largest_size = std::size_t{1} << 20;

// A turn this long is over before most interrupts come, yet holds thousands of short calls
// for the clock to time. Each round takes each routine's best of a few turns, taken in turn.
constexpr double turn_nanoseconds = 150e3;
constexpr int turns_per_round = 3;
constexpr int default_rounds = 9;

// Nanoseconds per call over `calls` calls. The start is read through a volatile on each call,
// so that a compiler that sees the routine cannot hoist it out of the loop as one call.
double nanoseconds_per_call(crc_routine compute, std::span<const std::uint8_t> data,
                            std::size_t calls) {
    const std::uint8_t* volatile start = data.data();
    const std::size_t size = data.size();
    std::uint32_t results = 0;
    const auto begun = steady::now();
    for (std::size_t call = 0; call < calls; ++call) {
        results ^= compute(std::span<const std::uint8_t>{start, size});
    }
    const auto ended = steady::now();
    // Stored where the compiler must write it, so that no call's result is dropped as unused.
    const volatile std::uint32_t kept = results;
    (void)kept;
    return std::chrono::duration<double, std::nano>(ended - begun).count() /
           static_cast<double>(calls);
}

// How many calls fill a turn: doubled until a turn takes an eighth of one, then scaled.
std::size_t calls_per_turn(crc_routine compute, std::span<const std::uint8_t> data) {
    std::size_t calls = 1;
    double each = nanoseconds_per_call(compute, data, calls);
    while (each * static_cast<double>(calls) < turn_nanoseconds / 8) {
        calls *= 2;
        each = nanoseconds_per_call(compute, data, calls);
    }
    return std::max<std::size_t>(1, static_cast<std::size_t>(turn_nanoseconds / each));
}

std::uint32_t module_compute(std::span<const std::uint8_t> bytes) { return fcs_compute(bytes); }

struct placement_figures {
    double median_ratio;
    double module_best;
    double zlib_best;
};

struct size_figures {
    std::size_t size;
    std::size_t placement;
    placement_figures worst;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Rounds of turns at one placement. The order alternates, turn by turn and round by round, so
// that a drift in clock speed, or a neighbour's burst, falls on both routines alike.
placement_figures measure_placement(std::span<const std::uint8_t> data, int rounds) {
    const std::size_t module_calls = calls_per_turn(module_compute, data);
    const std::size_t zlib_calls = calls_per_turn(zlib_crc32, data);
    std::vector<double> ratios;
    placement_figures figures{0, 1e300, 1e300};
    for (int round = 0; round < rounds; ++round) {
        double module_round = 1e300;
        double zlib_round = 1e300;
        for (int turn = 0; turn < 2 * turns_per_round; ++turn) {
            if ((turn + round) % 2 == 0) {
                module_round = std::min(module_round,
                                        nanoseconds_per_call(module_compute, data, module_calls));
            } else {
                zlib_round =
                    std::min(zlib_round, nanoseconds_per_call(zlib_crc32, data, zlib_calls));
            }
        }
        ratios.push_back(zlib_round / module_round);
        figures.module_best = std::min(figures.module_best, module_round);
        figures.zlib_best = std::min(figures.zlib_best, zlib_round);
    }
    figures.median_ratio = median(ratios);
    return figures;
}

// A routine that disagrees would make its time meaningless: none is timed then.
bool both_agree(std::span<const std::uint8_t> arena, std::span<const std::size_t> sizes) {
    bool agree = true;
    for (const std::size_t size : sizes) {
        for (std::size_t placement = 0; placement < placements; ++placement) {
            const auto data = placed(arena, placement, size);
            const std::uint32_t module = fcs_compute(data);
            const std::uint32_t zlib = zlib_crc32(data);
            if (module != zlib) {
                (void)std::fprintf(stderr,
                                   "versus_zlib: at %zu bytes, placement %zu, fcs_compute gives "
                                   "%08X and zlib's crc32() %08X\n",
                                   size, placement, module, zlib);
                agree = false;
            }
        }
    }
    return agree;
}

std::vector<std::size_t> own_sweep() {
    std::vector<std::size_t> sizes;
    for (std::size_t size = fcs_avx2_from; size <= 1024; size += 16) {
        sizes.push_back(size);
    }
    for (std::size_t size = 1088; size <= 4096; size += 64) {
        sizes.push_back(size);
    }
    // A frame around the 576-byte datagram every IPv4 host takes, the longest untagged frame,
    // and two long buffers.
    constexpr auto frames_and_buffers = std::to_array<std::size_t>({594, 1518, 16384, 65536});
    sizes.insert(sizes.end(), frames_and_buffers.begin(), frames_and_buffers.end());
    // Where a path changes, one byte below, at and one above.
    for (const std::size_t first : first_lengths_of_paths()) {
        sizes.insert(sizes.end(), {first - 1, first, first + 1});
    }
    return sizes;
}

int refuse(const char* why, std::string_view argument) {
    (void)std::fprintf(
        stderr,
        "versus_zlib: %s: '%.*s'\nUsage: versus_zlib [--rounds=N] [--sweep] [--list] "
        "[SIZE...], each SIZE 1 to %zu bytes\n",
        why, static_cast<int>(argument.size()), argument.data(), largest_size);
    return 2;
}

bool read_number(std::string_view text, std::size_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = default_rounds;
    bool sweep = false;
    bool list = false;
    std::vector<std::size_t> sizes;
    for (const std::string_view argument :
         std::span{argv, static_cast<std::size_t>(argc)}.subspan(1)) {
        constexpr std::string_view rounds_option = "--rounds=";
        std::size_t number = 0;
        if (argument == "--sweep") {
            sweep = true;
        } else if (argument == "--list") {
            list = true;
        } else if (argument.starts_with(rounds_option)) {
            if (!read_number(argument.substr(rounds_option.size()), number) || number < 1 ||
                number > 999) {
                return refuse("the rounds are a number from 1 to 999", argument);
            }
            rounds = static_cast<int>(number);
        } else if (!read_number(argument, number) || number < 1 || number > largest_size) {
            return refuse("takes sizes in bytes", argument);
        } else {
            sizes.push_back(number);
        }
    }
    if (sweep || sizes.empty()) {
        const auto own = own_sweep();
        sizes.insert(sizes.end(), own.begin(), own.end());
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    if (list) {
        for (const std::size_t size : sizes) {
            (void)std::printf("%zu\n", size);
        }
        return 0;
    }

    // Placed as fcs_bench places its input for the limits.
    const auto arena = placement_arena(sizes.back());
    if (!both_agree(arena, sizes)) {
        return 1;
    }
    // A core that has been idle runs slowly at first: a tenth of a second of calls lifts its
    // clock before the first size is timed.
    const auto warm_until = steady::now() + std::chrono::milliseconds(100);
    while (steady::now() < warm_until) {
        (void)nanoseconds_per_call(module_compute, placed(arena, 0, 1518), 64);
        (void)nanoseconds_per_call(zlib_crc32, placed(arena, 0, 1518), 64);
    }

    (void)std::printf(
        "# bytes, zlib's time over fcs_compute's (the median of %d rounds, at the worst of %zu "
        "placements), that placement's best ns per call of each, and the placement\n",
        rounds, placements);
    (void)std::printf("%8s %7s %14s %10s %9s\n", "bytes", "ratio", "fcs_compute_ns", "crc32_ns",
                      "placement");
    for (const std::size_t size : sizes) {
        size_figures worst{size, 0, {1e300, 0, 0}};
        for (std::size_t placement = 0; placement < placements; ++placement) {
            const placement_figures figures =
                measure_placement(placed(arena, placement, size), rounds);
            if (figures.median_ratio < worst.worst.median_ratio) {
                worst.placement = placement;
                worst.worst = figures;
            }
        }
        (void)std::printf("%8zu %7.3f %14.1f %10.1f %9zu\n", worst.size, worst.worst.median_ratio,
                          worst.worst.module_best, worst.worst.zlib_best, worst.placement);
        (void)std::fflush(stdout);
    }
    return 0;
}
