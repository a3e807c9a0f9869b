#!/usr/bin/env bash
# Builds and runs a consumer of the CRC module, with fcs installed (found as a CMake package
# or through pkg-config) or as a source tree; it must print the check value CBF43926.
# Installing also checks that the tree holds what it should.
# Usage: consumer_test.sh install|pkg-config|subdirectory SOURCE_DIR BUILD_DIR WORK_DIR
#          CMAKE GENERATOR CONFIG CXX LIBDIR MANDIR [CXX_FLAGS]
set -euo pipefail

mode=$1 source_dir=$2 build_dir=$3 work=$4 cmake=$5 generator=$6 config=$7 compiler=$8
libdir=$9 mandir=${10} flags=${11:-}
rm -rf "$work"
mkdir -p "$work"

install_tree() {
  prefix=$work/prefix
  "$cmake" --install "$build_dir" --config "$config" --prefix "$prefix" >/dev/null
  expected=$(printf '%s\n' bin/fcs include/fcs_crc.hpp "$libdir/libfcs_crc.a" \
    "$libdir/cmake/fcs_crc/fcs_crcConfig.cmake" "$libdir/cmake/fcs_crc/fcs_crcConfigVersion.cmake" \
    "$libdir/pkgconfig/fcs_crc.pc" "$mandir/man1/fcs.1" | sort)
  # The export also writes one file of per-configuration settings beside the package.
  installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' |
    grep -v "^$libdir/cmake/fcs_crc/fcs_crcConfig-[a-z]*\.cmake$" | sort)
  if [ "$installed" != "$expected" ]; then
    echo "install tree differs from what is expected:"
    diff <(echo "$expected") <(echo "$installed") || true
    exit 1
  fi
}

run_consumer() {  # run_consumer PATH
  local output
  output=$("$1")
  echo "consumer printed: $output"
  [ "$output" = CBF43926 ]
}

if [ "$mode" = pkg-config ]; then
  # A build without CMake: the compiler, the standard and what pkg-config prints.
  install_tree
  # pkg-config escapes a blank in a path with a backslash, as the shell does, so the
  # words are split as the shell would split them: read without -r undoes the escapes.
  # shellcheck disable=SC2162
  read -a pc_flags < <(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs fcs_crc)
  echo "pkg-config: ${pc_flags[*]}"
  read -ra extra <<<"$flags"
  "$compiler" -std=c++20 "${extra[@]}" "$source_dir/tests/consumer/main.cpp" "${pc_flags[@]}" \
    -o "$work/consumer"
  run_consumer "$work/consumer"
  exit
fi

configure=(-S "$source_dir/tests/consumer" -B "$work/build" -G "$generator"
           -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_BUILD_TYPE="$config")
case $mode in
  install)
    install_tree
    configure+=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  subdirectory)
    configure+=(-DFCS_SOURCE_DIR="$source_dir") ;;
  *)
    echo "consumer_test.sh: unknown mode $mode" >&2
    exit 2 ;;
esac

"$cmake" "${configure[@]}" >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
"$cmake" --build "$work/build" --config "$config" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
# As a subproject, fcs builds its library and nothing else unless asked.
if [ "$mode" = subdirectory ] && find "$work/build/fcs" -name fcs -type f | grep -q .; then
  echo "the fcs program was built inside the consumer's build"
  exit 1
fi
# A multi-configuration generator puts the program in a folder named for the configuration.
consumer=$work/build/consumer
[ -x "$consumer" ] || consumer=$work/build/$config/consumer
run_consumer "$consumer"
