#!/usr/bin/env bash
# Fails unless the scripts' two rules hold: arguments are taken by name, so that one left out
# or empty is refused rather than shifting the others; and a work folder is cleared only where
# it is the script's own. Nothing outside WORK_DIR is written: the paths it must refuse
# (the sources, a program on PATH, the root) are only asked about, never given to a script
# that would clear them.
# Usage: check_script_rules.sh --work=DIR --source-dir=DIR
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work source_dir" "$@"
fcs_fresh_folder "$work"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Options: each line is the arguments, then what must come of them after a tab: the values
# of a, b and the rest, or the refusal's words.
while IFS=$'\t' read -r arguments expected; do
  read -ra given <<<"$arguments"
  result=$( (a=unset b=default
    fcs_take_options "a b?" "${given[@]}"
    echo "a=$a b=$b rest=${fcs_rest[*]}") 2>&1) || true
  [[ $result == *"$expected"* ]] && echo "options '$arguments': $result" ||
    fail "options '$arguments' gave '$result', not '$expected'"
done <<'CASES'
--a=1 --b=2	a=1 b=2 rest=
--a=	a= b=default rest=
--b=2 --a=x=y -- one two	a=x=y b=2 rest=one two
--b=2	needs --a=VALUE
1 2	takes --NAME=VALUE options
--a=1 --c=3	has no option --c
CASES

# Folders that may not be cleared, asked about only.
nm_program=$(command -v nm) || { fail "no nm on PATH to ask about"; nm_program=/usr/bin/nm; }
# A link, bare or with a trailing slash; a way up out of the build tree to the sources; a
# folder below a cache placed in the build tree that names other sources, which hides the
# build tree's own.
ln -s "$source_dir" "$work/link"
mkdir -p "$work/empty-target" "$work/forged/victim"
ln -s "$work/empty-target" "$work/link-to-empty"
touch "$work/forged/victim/file"
printf '%s\n' '# placed' "CMAKE_CACHEFILE_DIR:INTERNAL=$work/forged" 'fcs_SOURCE_DIR:STATIC=/nowhere' 'end' \
  >"$work/forged/CMakeCache.txt"
for refused in "$source_dir/tests" "$nm_program" / "$work/link" "$work/link/" "$work/link-to-empty/" \
  "$work/forged/victim" "$(realpath --relative-to=. "$source_dir")/tests/../src" ""; do
  if why=$(fcs_may_clear "$refused"); then
    fail "'$refused' may be cleared"
  else
    echo "may not clear '$refused': $why"
  fi
done
# Folders that may: new, empty, marked, or inside this build tree.
mkdir -p "$work/empty" "$work/inside"
touch "$work/inside/file"
for allowed in "$work/new" "$work/empty" "$work/inside"; do
  fcs_may_clear "$allowed" >/dev/null && echo "may clear '$allowed'" || fail "'$allowed' may not be cleared"
done
(fcs_fresh_folder "$work/inside") && [ -f "$work/inside/$fcs_folder_marker" ] && [ ! -e "$work/inside/file" ] ||
  fail "the folder inside the build tree was not made anew"
# Taken to work in, a folder keeps what it holds, and is the script's own from then on.
mkdir -p "$work/kept" && touch "$work/kept/build"
(fcs_own_folder "$work/kept") && [ -f "$work/kept/build" ] && [ -f "$work/kept/$fcs_folder_marker" ] ||
  fail "the folder taken to work in was not kept and marked"

# A script given its arguments as the firmware test once took them, by position, with the CPU
# left empty: the folder to clear would have been the seventh, a program. Refused, the
# program untouched.
cp "$nm_program" "$work/nm"
if bash "$source_dir/tests/bare_metal/firmware_test.sh" cmake "Unix Makefiles" toolchain.cmake \
  "$source_dir" "$work/firmware" "$work/nm" readelf qemu >"$work/positional.log" 2>&1; then
  fail "firmware_test.sh took arguments by position"
fi
grep -q 'takes --NAME=VALUE options' "$work/positional.log" && cmp -s "$nm_program" "$work/nm" &&
  echo "arguments by position refused, the program left as it was" || { cat "$work/positional.log"; fail "positional"; }
if bash "$source_dir/tests/bare_metal/firmware_test.sh" --cmake=cmake --generator=Ninja --toolchain=t \
  --c-flags= --cxx-flags= --source-dir="$source_dir" --work="$work/nm" --nm=nm --readelf=readelf -- qemu \
  >"$work/file.log" 2>&1 || ! cmp -s "$nm_program" "$work/nm"; then
  fail "firmware_test.sh cleared a file given as its work folder"
fi
if grep -q 'will not clear' "$work/file.log"; then
  echo "a file given as the work folder: refused"
else
  cat "$work/file.log"
  fail "firmware_test.sh did not say why it refused the file"
fi

# The Arduino library's folder, as a user's libraries folder: made, then made anew over what
# the script made.
bash "$source_dir/arduino/assemble.sh" "$work/libraries" >/dev/null && bash "$source_dir/arduino/assemble.sh" "$work/libraries" &&
  [ -f "$work/libraries/fcs_crc/library.properties" ] || fail "assemble.sh did not make its folder anew"
exit $((failures > 0))
