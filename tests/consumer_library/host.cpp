// The host: loads the plugin named on its command line and prints what it computes.
// SPDX-License-Identifier: MIT
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    // argv as C gives it: the host is built at its compiler's own level, which may predate
    // std::span.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) {
        (void)std::fprintf(stderr, "host: %s\n", dlerror());
        return 1;
    }
    using check_value = std::uint32_t (*)();
    // POSIX gives dlsym's result as an object pointer that holds a function's address.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto compute = reinterpret_cast<check_value>(dlsym(plugin, "plugin_check_value"));
    if (compute == nullptr) {
        (void)std::fprintf(stderr, "host: %s\n", dlerror());
        (void)dlclose(plugin);
        return 1;
    }
    const bool printed = std::printf("%08X\n", static_cast<unsigned>(compute())) == 9;
    // Unloaded once its function has run: a plugin that cannot be unloaded fails too.
    if (dlclose(plugin) != 0) {
        (void)std::fprintf(stderr, "host: %s\n", dlerror());
        return 1;
    }
    return printed ? 0 : 1;
}
