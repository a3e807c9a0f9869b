#!/usr/bin/env bash
# Builds and runs the consumers of the CRC module, with fcs installed (found as a CMake package
# or through pkg-config, with relative or absolute install directories) or as a source tree: a
# C++20 program through fcs_crc.hpp, a C++17 one and a C one through fcs_crc.h, and, as a
# source tree, libraries of a consumer's own (a loaded plugin, an installed static library).
# Each program must print the check value CBF43926 and keep its own language standard.
# Installing also checks the tree it makes. Built shared (BUILD_SHARED_LIBS), the library is
# checked for what it exports, its SONAME and what it needs, and taken all three ways. Built
# both ways into one prefix (static-and-shared), each library is found through its component,
# and a component the package lacks is refused with the ones it has.
# Usage: consumer_test.sh --mode=install|pkg-config|pkg-config-absolute|subdirectory|libraries|shared|static-and-shared
#          --source-dir=DIR --build-dir=DIR --work=DIR --cmake=CMAKE --generator=GENERATOR
#          --config=CONFIG --cxx=CXX --cc=CC --libdir=DIR --mandir=DIR --docdir=DIR
#          [--flags=FLAGS] [--c-libraries=LIBRARIES]
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
flags="" c_libraries=""
fcs_take_options "mode source_dir build_dir work cmake generator config cxx cc libdir mandir docdir
  flags? c_libraries?" "$@"
fcs_fresh_folder "$work"

install_tree() {
  prefix=$work/prefix
  "$cmake" --install "$build_dir" --config "$config" --prefix "$prefix" >/dev/null
  # The library as the build made it: libfcs_crc.a, or the shared library and its links.
  # (A multi-configuration generator puts it in a folder named for the configuration.)
  libraries=$(cd "$build_dir" && find . -maxdepth 2 -name 'libfcs_crc.*' | sed "s|^.*/|$libdir/|")
  kind=static
  [[ $libraries != *.so* ]] || kind=shared
  expected=$(printf '%s\n' bin/fcs include/fcs_crc.h include/fcs_crc.hpp $libraries \
    "$libdir/cmake/fcs_crc/fcs_crcConfig.cmake" "$libdir/cmake/fcs_crc/fcs_crcConfigVersion.cmake" \
    "$libdir/cmake/fcs_crc/fcs_crc-$kind-targets.cmake" \
    "$libdir/pkgconfig/fcs_crc.pc" "$mandir/man1/fcs.1" "$docdir/LICENSE" | sort)
  # The export also writes one file of per-configuration settings beside its targets.
  installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' |
    grep -v "^$libdir/cmake/fcs_crc/fcs_crc-$kind-targets-[a-z]*\.cmake$" | sort)
  if [ "$installed" != "$expected" ]; then
    echo "install tree differs from what is expected:"
    diff <(echo "$expected") <(echo "$installed") || true
    exit 1
  fi
}

run_consumer() {  # run_consumer PATH
  local output
  output=$("$1")
  echo "$(basename "$1") printed: $output"
  [ "$output" = CBF43926 ]
}

# The standard a source of a CMake build was compiled with, from its compile line.
expect_standard() {  # expect_standard BUILD SOURCE_NAME STANDARD
  local line
  line=$(jq -r --arg name "/$2" '.[] | select(.file | endswith($name)) | .command' \
    "$1/compile_commands.json")
  if ! grep -qE -- "-std=(c|gnu)\+\+$3( |$)" <<<"$line" ||
    [ "$(grep -oE -- '-std=[^ ]+' <<<"$line" | sort -u | wc -l)" != 1 ]; then
    echo "$2 is not compiled as C++$3 alone: $line"
    exit 1
  fi
  echo "$2: C++$3"
}

read -ra extra <<<"$flags"
read -ra c_extra <<<"$c_libraries"

# The C interface, and the table that fcs_crc.h declares: a shared library's whole export.
expected_exports=$(printf '%s\n' fcs_combine fcs_combine_apply fcs_combine_operator fcs_compute \
  fcs_nibble_table fcs_update)

check_shared_library() {  # check_shared_library PREFIX
  local library real soname
  library="$1/$libdir/libfcs_crc.so"
  real=$(readlink -f "$library" || true)
  [ -f "$real" ] && [ ! -e "$1/$libdir/libfcs_crc.a" ] ||
    { echo "no shared library alone in $1/$libdir"; ls -l "$1/$libdir"; exit 1; }
  soname=$(readelf --dynamic "$real" | sed -nE 's/.*Library soname: \[(.*)\]/\1/p')
  # The name is the major version's: libfcs_crc.so.3.0.0 answers to libfcs_crc.so.3.
  [ "$soname" = "$(basename "$real" | sed -E 's/^(libfcs_crc\.so\.[0-9]+)\..*/\1/')" ] &&
    [ -e "$1/$libdir/$soname" ] || { echo "SONAME '$soname' is not the major version's"; exit 1; }
  echo "$(basename "$real"): SONAME $soname"
  exports=$(readelf --wide --dyn-syms "$real" |
    awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $5 != "LOCAL" && $8 != "" { sub(/@.*/, "", $8); print $8 }' |
    sort -u)
  if [ "$exports" != "$expected_exports" ]; then
    echo "the shared library exports other than the C interface and the table:"
    diff <(echo "$expected_exports") <(echo "$exports") || true
    exit 1
  fi
  echo "exports: $(echo "$exports" | tr '\n' ' ')"
  # Sanitizers bring run times of their own; without them the library needs no C++ one.
  local dynamic
  dynamic=$(readelf --dynamic "$real")
  if [ -z "$flags" ] && grep -E 'NEEDED.*lib(std)?c\+\+' <<<"$dynamic"; then
    echo "the shared library needs the C++ run time"
    exit 1
  fi
}

if [ "$mode" = shared ]; then
  prefix=$work/prefix
  "$cmake" -S "$source_dir" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=ON \
    -DFCS_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$libdir" \
    >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
  "$cmake" --build "$work/build" --config "$config" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
  "$cmake" --install "$work/build" --config "$config" >/dev/null
  check_shared_library "$prefix"
  # The installed program links a copy of the module of its own, without the AVX2 form, so
  # it runs without the library and needs none.
  [ "$(env -u LD_LIBRARY_PATH "$prefix/bin/fcs")" = "BD 9B AC 54 " ] ||
    { echo "the installed program does not run"; exit 1; }
  dynamic=$(readelf --dynamic "$prefix/bin/fcs")
  if grep -q 'NEEDED.*libfcs_crc' <<<"$dynamic"; then
    echo "the installed program needs the shared library"
    exit 1
  fi
  echo "the installed program runs without the installed library"
fi

if [ "$mode" = pkg-config-absolute ]; then
  # The library alone, installed with absolute directories as some distributions' builders
  # give them, blanks included.
  prefix=$work/prefix
  "$cmake" -S "$source_dir" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DFCS_BUILD_PROGRAM=OFF \
    -DFCS_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_INSTALL_LIBDIR="$prefix/absolute lib64" -DCMAKE_INSTALL_INCLUDEDIR="$prefix/absolute include" \
    >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
  "$cmake" --build "$work/build" --config "$config" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
  "$cmake" --install "$work/build" --config "$config" >/dev/null
  libdir="absolute lib64"
  mode=pkg-config
fi

# Builds without CMake: the compiler, the standard and what pkg-config prints, run with the
# installed library where a shared one is to be found.
build_with_pkg_config() {
  local built=$work/through_pkg-config
  mkdir -p "$built"
  # pkg-config escapes a blank in a path with a backslash, as the shell does, so the
  # words are split as the shell would split them: read without -r undoes the escapes.
  # shellcheck disable=SC2162
  read -a pc_flags < <(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs fcs_crc)
  [ -f "${pc_flags[0]#-I}/fcs_crc.h" ] || { echo "pkg-config names a folder without fcs_crc.h"; exit 1; }
  echo "pkg-config: ${pc_flags[*]}"
  "$cxx" -std=c++20 "${extra[@]}" "$source_dir/tests/consumer/main.cpp" "${pc_flags[@]}" -o "$built/consumer"
  "$cxx" -std=c++17 "${extra[@]}" "$source_dir/tests/consumer/main_cxx17.cpp" "${pc_flags[@]}" \
    -o "$built/consumer_cxx17"
  "$cc" -std=c99 "${extra[@]}" "$source_dir/tests/consumer_c/main.c" "${pc_flags[@]}" "${c_extra[@]}" \
    -o "$built/consumer_c"
  for consumer in consumer consumer_cxx17 consumer_c; do
    LD_LIBRARY_PATH="$prefix/$libdir" run_consumer "$built/$consumer"
  done
  local variable value header_version package_version
  for variable in prefix includedir libdir; do
    value=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --variable="$variable" fcs_crc)
    [[ $value != *//* ]] || { echo "pkg-config's $variable has a doubled slash: $value"; exit 1; }
  done
  # The installed header's version, as a C99 program sees it, is the package's.
  printf '%s\n' '#include <stdio.h>' '#include "fcs_crc.h"' \
    'int main(void) {' \
    '    printf("%d.%d.%d %s\n", FCS_CRC_VERSION_MAJOR, FCS_CRC_VERSION_MINOR, FCS_CRC_VERSION_PATCH,' \
    '           FCS_CRC_VERSION);' \
    '    return 0;' '}' >"$built/version.c"
  "$cc" -std=c99 -Wall -Wextra -pedantic -Werror "${extra[@]}" "$built/version.c" "${pc_flags[@]}" \
    "${c_extra[@]}" -o "$built/version"
  header_version=$(LD_LIBRARY_PATH="$prefix/$libdir" "$built/version")
  package_version=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --modversion fcs_crc)
  [ "$header_version" = "$package_version $package_version" ] ||
    { echo "the header gives version $header_version, the package $package_version"; exit 1; }
  echo "the header's version is the package's: $package_version"
}

if [ "$mode" = pkg-config ]; then
  [ -n "${prefix:-}" ] || install_tree
  build_with_pkg_config
  exit
fi

# Version 3 changed the declared type of fcs_nibble_table: a project that asks for version 2
# is told no. It enables C++ as any consumer does: only then does CMake know the target's
# multiarch folder (lib/x86_64-linux-gnu, say) and search the package there.
refuses_version_2() {
  mkdir -p "$work/wants_version_2"
  printf '%s\n' 'cmake_minimum_required(VERSION 3.21...3.25)' 'project(wants_version_2 LANGUAGES CXX)' \
    'find_package(fcs_crc 2 CONFIG REQUIRED)' >"$work/wants_version_2/CMakeLists.txt"
  if "$cmake" -S "$work/wants_version_2" -B "$work/wants_version_2/build" -G "$generator" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" >"$work/wants_version_2.log" 2>&1; then
    echo "find_package(fcs_crc 2) accepted version 3"
    exit 1
  fi
  grep -q 'compatible with requested version "2"' "$work/wants_version_2.log" || { cat "$work/wants_version_2.log"; exit 1; }
  echo "find_package(fcs_crc 2) is refused: version 3 is not compatible"
}

case $mode in
  install)
    install_tree
    refuses_version_2
    origin=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  shared)
    origin=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  static-and-shared)
    prefix=$work/prefix
    for kind in static shared; do
      shared=OFF
      [ "$kind" = static ] || shared=ON
      "$cmake" -S "$source_dir" -B "$work/build-$kind" -G "$generator" -DCMAKE_BUILD_TYPE="$config" \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS="$shared" \
        -DFCS_BUILD_PROGRAM=OFF -DFCS_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_INSTALL_LIBDIR="$libdir" >"$work/configure-$kind.log" ||
        { cat "$work/configure-$kind.log"; exit 1; }
      "$cmake" --build "$work/build-$kind" --config "$config" >"$work/build-$kind.log" ||
        { cat "$work/build-$kind.log"; exit 1; }
      "$cmake" --install "$work/build-$kind" --config "$config" >/dev/null
    done
    [ -f "$prefix/$libdir/libfcs_crc.a" ] && [ -e "$prefix/$libdir/libfcs_crc.so" ] ||
      { echo "not both libraries in $prefix/$libdir"; ls -l "$prefix/$libdir"; exit 1; }
    origin=(-DCMAKE_PREFIX_PATH="$prefix") ;;
  subdirectory | libraries)
    origin=(-DFCS_SOURCE_DIR="$source_dir") ;;
  *)
    echo "consumer_test.sh: unknown mode $mode" >&2
    exit 2 ;;
esac

# A consumer that installs takes the layout the module was installed with.
build_project() {  # build_project NAME LANGUAGE COMPILER [LIBRARIES]: builds tests/NAME in WORK_DIR/NAME
  local project=$1
  "$cmake" -S "$source_dir/tests/$project" -B "$work/$project" -G "$generator" "${origin[@]}" \
    -DCMAKE_INSTALL_LIBDIR="$libdir" \
    -DCMAKE_"$2"_COMPILER="$3" -DCMAKE_"$2"_FLAGS="$flags" -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_"$2"_STANDARD_LIBRARIES="${4:-}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    >"$work/$project.configure.log" || { cat "$work/$project.configure.log"; exit 1; }
  "$cmake" --build "$work/$project" --config "$config" >"$work/$project.build.log" ||
    { cat "$work/$project.build.log"; exit 1; }
  # As a subproject, fcs builds its library and nothing else unless asked.
  if [ "$mode" = subdirectory ] && [ -n "$(find "$work/$project/fcs" -name fcs -type f)" ]; then
    echo "the fcs program was built inside the consumer's build"
    exit 1
  fi
}

# A multi-configuration generator puts programs in a folder named for the configuration.
built_program() {  # built_program PROJECT NAME
  if [ -x "$work/$1/$2" ]; then echo "$work/$1/$2"; else echo "$work/$1/$config/$2"; fi
}

if [ "$mode" = static-and-shared ]; then
  # Each component, and the package's own choice with and without BUILD_SHARED_LIBS: whether
  # the C consumer needs the shared library says which it linked.
  base=$work
  for choice in static shared default:static default-with-BUILD_SHARED_LIBS:shared; do
    component=${choice%%:*} linked=${choice##*:}
    origin=(-DCMAKE_PREFIX_PATH="$prefix")
    case $component in
      static | shared) origin+=(-DFCS_CRC_COMPONENT="$component") ;;
      default-with-BUILD_SHARED_LIBS) origin+=(-DBUILD_SHARED_LIBS=ON) ;;
    esac
    work=$base/$component
    mkdir -p "$work"
    build_project consumer_c C "$cc" "$c_libraries"
    program=$(built_program consumer_c consumer_c)
    dynamic=$(readelf --dynamic "$program")
    needed=$(grep -c 'NEEDED.*libfcs_crc' <<<"$dynamic" || true)
    if { [ "$linked" = static ] && [ "$needed" != 0 ]; } || { [ "$linked" = shared ] && [ "$needed" = 0 ]; }; then
      echo "$component: the consumer did not link the $linked library"
      exit 1
    fi
    echo "$component: the $linked library"
    LD_LIBRARY_PATH="$prefix/$libdir" run_consumer "$program"
  done
  # A component the package does not have is refused, with those it has.
  work=$base/unknown
  mkdir -p "$work"
  if "$cmake" -S "$source_dir/tests/consumer_c" -B "$work/consumer_c" -G "$generator" \
    -DCMAKE_PREFIX_PATH="$prefix" -DFCS_CRC_COMPONENT=no_such_component -DCMAKE_C_COMPILER="$cc" \
    >"$work/configure.log" 2>&1; then
    echo "find_package took the component no_such_component"
    exit 1
  fi
  # CMake wraps the message: read with its lines joined.
  said=$(tr -s ' \n' '  ' <"$work/configure.log")
  grep -q "fcs_crc has no component no_such_component: its components are static and shared" \
    <<<"$said" || { cat "$work/configure.log"; exit 1; }
  echo "no_such_component is refused, with the components there are"
  exit
fi

if [ "$mode" = libraries ]; then
  build_project consumer_library CXX "$cxx"
  plugin=$(find "$work/consumer_library" -name 'libplugin.so')
  [ -n "$plugin" ] && [ "$(wc -l <<<"$plugin")" = 1 ] || { echo "not one libplugin.so: '$plugin'"; exit 1; }
  output=$("$(built_program consumer_library host)" "$plugin")
  echo "the host loaded the plugin, which printed: $output"
  [ "$output" = CBF43926 ]
  # The module's symbols stay inside the plugin: none is exported for another to take.
  symbols=$(readelf --wide --dyn-syms "$plugin")
  if awk '$7 != "UND"' <<<"$symbols" | grep -E ' (fcs_|_Z[^ ]*fcs_)'; then
    echo "the plugin exports the module's symbols"
    exit 1
  fi
  "$cmake" --install "$work/consumer_library" --config "$config" --prefix "$work/prefix" >/dev/null
  for file in "$libdir/libchecksums.a" "$libdir/libfcs_crc.a" "$libdir/cmake/fcs_crc/fcs_crcConfig.cmake"; do
    [ -f "$work/prefix/$file" ] || { echo "the consumer's install lacks $file"; exit 1; }
  done
  echo "the consumer installed its own library with the module beside it"
  exit
fi

if [ "$mode" = shared ]; then
  # Through its CMake package: the consumers' build records where the library lies.
  build_project consumer CXX "$cxx"
  run_consumer "$(built_program consumer consumer)"
  run_consumer "$(built_program consumer consumer_cxx17)"
  build_project consumer_c C "$cc" "$c_libraries"
  run_consumer "$(built_program consumer_c consumer_c)"
  # As a subproject, a parent's BUILD_SHARED_LIBS reaches the module too.
  origin=(-DFCS_SOURCE_DIR="$source_dir" -DBUILD_SHARED_LIBS=ON)
  work=$work/subproject
  mkdir -p "$work"
  build_project consumer CXX "$cxx"
  dynamic=$(readelf --dynamic "$(built_program consumer consumer)")
  grep -q 'NEEDED.*libfcs_crc\.so\.' <<<"$dynamic" ||
    { echo "a parent's BUILD_SHARED_LIBS=ON did not make the module shared"; exit 1; }
  run_consumer "$(built_program consumer consumer)"
  echo "as a subproject of a shared build, the module is shared"
  # Then through pkg-config, found where it was installed.
  work=${work%/subproject}
  build_with_pkg_config
  exit
fi

build_project consumer CXX "$cxx"
expect_standard "$work/consumer" main.cpp 20
expect_standard "$work/consumer" main_cxx17.cpp 17
run_consumer "$(built_program consumer consumer)"
run_consumer "$(built_program consumer consumer_cxx17)"
build_project consumer_c C "$cc" "$c_libraries"
run_consumer "$(built_program consumer_c consumer_c)"
