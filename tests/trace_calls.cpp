// trace_calls.cpp: prints the calls that one fcs_compute makes inside the module, as a tree.
// SPDX-License-Identifier: MIT
//
// The module is compiled with -finstrument-functions, which calls the two hooks below at
// every function's entry and exit, also where it was inlined: so the tree is the sources'
// calls, whatever the compiler chose to inline. A function's calls from one caller are merged
// into one node with their count, in the order of the first. Each node is printed as
// "depth address count", its callees after it; tools/check_calls.sh names the addresses.
// Usage: trace_calls COUNT   (COUNT bytes, from a 64-byte boundary, at most 8192)
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "fcs_crc.h"

namespace {

struct call_node {
    void* function;
    unsigned long calls;
    std::vector<std::size_t> callees;
};

// The hooks take no context, so the tree lives here, for the one call traced.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::vector<call_node> nodes;
std::vector<std::size_t> open_calls;
bool tracing = false;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void print(std::size_t node, int depth) {
    static_cast<void>(std::printf("%d %p %lu\n", depth, nodes[node].function, nodes[node].calls));
    for (const std::size_t callee : nodes[node].callees) {
        print(callee, depth + 1);
    }
}

}  // namespace

extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp): the compiler's names
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function,
                                                                      void* /*call_site*/) {
    if (!tracing) {
        return;
    }
    const std::vector<std::size_t>& callees = nodes[open_calls.back()].callees;
    const auto seen = std::find_if(callees.begin(), callees.end(), [function](std::size_t callee) {
        return nodes[callee].function == function;
    });
    if (seen != callees.end()) {
        ++nodes[*seen].calls;
        open_calls.push_back(*seen);
        return;
    }
    nodes.push_back({function, 1, {}});
    nodes[open_calls.back()].callees.push_back(nodes.size() - 1);
    open_calls.push_back(nodes.size() - 1);
}

__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* /*function*/,
                                                                     void* /*call_site*/) {
    if (tracing) {
        open_calls.pop_back();
    }
}
// NOLINTEND(bugprone-reserved-identifier, cert-dcl37-c, cert-dcl51-cpp)
}

int main(int argc, char** argv) {
    constexpr std::size_t most = 8192;
    const std::span<char*> arguments{argv, static_cast<std::size_t>(argc)};
    const std::size_t count =
        arguments.size() == 2 ? std::strtoul(arguments[1], nullptr, 10) : most + 1;
    if (count > most) {
        static_cast<void>(std::fputs("usage: trace_calls COUNT   (at most 8192)\n", stderr));
        return 2;
    }
    alignas(64) static std::array<std::uint8_t, most> bytes{};
    for (std::size_t index = 0; index < most; ++index) {
        bytes[index] = static_cast<std::uint8_t>(index * 7u + 1u);
    }
    nodes.reserve(4096);
    nodes.push_back({nullptr, 1, {}});
    open_calls.push_back(0);
    tracing = true;
    const std::uint32_t fcs = fcs_compute(bytes.data(), count);
    tracing = false;
    for (const std::size_t callee : nodes[0].callees) {
        print(callee, 0);
    }
    const bool written = std::fprintf(stderr, "fcs_compute of %zu bytes: %08lX\n", count,
                                      static_cast<unsigned long>(fcs)) > 0;
    return written ? 0 : 1;
}
