#!/usr/bin/env bash
# Builds and runs the consumer project against fcs, installed or as a source tree; it must
# print the check value CBF43926. Installing also checks that the tree holds what it should.
# Usage: consumer_test.sh install|subdirectory SOURCE_DIR BUILD_DIR WORK_DIR CXX LIBDIR MANDIR [CXX_FLAGS]
set -euo pipefail

mode=$1 source_dir=$2 build_dir=$3 work=$4 compiler=$5 libdir=$6 mandir=$7 flags=${8:-}
rm -rf "$work"
mkdir -p "$work"
configure=(-S "$source_dir/tests/consumer" -B "$work/build" -DCMAKE_CXX_COMPILER="$compiler"
           -DCMAKE_CXX_FLAGS="$flags")

case $mode in
  install)
    prefix=$work/prefix
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null
    expected=$(printf '%s\n' bin/fcs include/fcs_crc.hpp "$libdir/libfcs_crc.a" \
      "$libdir/cmake/fcs_crc/fcs_crcConfig.cmake" "$libdir/cmake/fcs_crc/fcs_crcConfigVersion.cmake" \
      "$mandir/man1/fcs.1" | sort)
    # The export also writes one file of per-configuration settings beside the package.
    installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' |
      grep -v "^$libdir/cmake/fcs_crc/fcs_crcConfig-[a-z]*\.cmake$" | sort)
    if [ "$installed" != "$expected" ]; then
      echo "install tree differs from what is expected:"
      diff <(echo "$expected") <(echo "$installed") || true
      exit 1
    fi
    configure+=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  subdirectory)
    configure+=(-DFCS_SOURCE_DIR="$source_dir") ;;
  *)
    echo "consumer_test.sh: unknown mode $mode" >&2
    exit 2 ;;
esac

cmake "${configure[@]}" >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
output=$("$work/build/consumer")
echo "consumer printed: $output"
[ "$output" = CBF43926 ]
