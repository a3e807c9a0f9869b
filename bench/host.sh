# host.sh: what throughput.sh and versus_zlib.sh read of the host and the build they time, each
# read whole and once, and each a failure where it cannot be read: a reader that stops early
# on a pipe could kill its writer, and a guess would judge the wrong limits.
# Sourced, after fcs_script is set to the script's name for its messages.
# SPDX-License-Identifier: MIT

# The processor: vendor, family and model number, where the kernel says them, one model name
# ("AMD EPYC") covering cores of very different speeds; and whether it has AVX2. Sets
# processor, model_name and has_avx2 (true or false).
fcs_read_processor() {
  local cpuinfo
  cpuinfo=$(</proc/cpuinfo) || { echo "$fcs_script: /proc/cpuinfo cannot be read" >&2; exit 1; }
  cpu_field() { sed -n "/^$1[[:space:]]*: /{s///p;q}" <<<"$cpuinfo"; }
  processor="$(cpu_field vendor_id) family $(cpu_field 'cpu family') model $(cpu_field model)"
  [ "$processor" != " family  model " ] || processor="an unidentified processor"
  model_name=$(cpu_field 'model name')
  has_avx2=false
  if [ "$(uname -m)" = x86_64 ] && grep -qw avx2 <<<"$cpuinfo"; then
    has_avx2=true
  fi
}

# What the build compiled, as its module's object says (fcs_crc_config.h decides, and no copy
# of its rule here can drift): known to be read only where it lists fcs_update, which every
# build defines. Sets module_symbols, demangled.
fcs_read_module_symbols() {  # fcs_read_module_symbols BUILD
  local module_object
  module_object=$(find "$1" -path '*/fcs_crc.dir/src/fcs_crc.cpp.o' -print -quit) ||
    { echo "$fcs_script: find failed in $1" >&2; exit 1; }
  [ -n "$module_object" ] || { echo "$fcs_script: $1 has no object of fcs_crc.cpp" >&2; exit 1; }
  module_symbols=$(nm -C "$module_object") ||
    { echo "$fcs_script: 'nm -C $module_object' failed" >&2; exit 1; }
  grep -q ' T fcs_update$' <<<"$module_symbols" ||
    { echo "$fcs_script: nm lists no fcs_update in $module_object" >&2; exit 1; }
}

# The core to pin to: the last this process may run on. Sets core.
fcs_read_core() {
  local affinity
  affinity=$(taskset -cp $$) || { echo "$fcs_script: 'taskset -cp $$' failed" >&2; exit 1; }
  core=${affinity##*[ ,-]}
  [[ $core =~ ^[0-9]+$ ]] || { echo "$fcs_script: taskset gave no core in '$affinity'" >&2; exit 1; }
}
