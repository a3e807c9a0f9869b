# The two rules every test, bench and tool script here keeps, sourced by each of them:
# - fcs_take_options: arguments come as --NAME=VALUE, so that one left out or left empty
#   (a CMake variable a user's toolchain file never set) cannot shift the others into
#   another meaning;
# - fcs_fresh_folder and fcs_own_folder: a script clears or writes in only a folder that is
#   its own, one that it made and marked, or one inside this project's build tree, so that no
#   argument, however wrong, can point it at anything else.
# SPDX-License-Identifier: MIT

fcs_script_name=$(basename "$0")

fcs_refuse() {  # fcs_refuse MESSAGE: stops the script, saying why
  echo "$fcs_script_name: $*" >&2
  exit 2
}

# fcs_take_options "NAME NAME? ..." ARGUMENT...: sets the variable NAME (dashes read as
# underscores) from each --NAME=VALUE; a NAME? may be left out, keeping the value it has. After
# --, the arguments left are fcs_rest. Refuses an option it does not know, a NAME not given and
# anything else.
fcs_take_options() {
  local known=" ${1//[$'\n\t']/ } " argument name
  shift
  local given=" "
  fcs_rest=()
  while (($#)); do
    argument=$1
    shift
    case $argument in
      --) fcs_rest=("$@"); break ;;
      --?*=*) name=${argument%%=*} name=${name#--} name=${name//-/_} ;;
      *) fcs_refuse "takes --NAME=VALUE options, then -- and what follows it, not '$argument'" ;;
    esac
    [[ $known == *" $name "* || $known == *" $name? "* ]] || fcs_refuse "has no option --${name//_/-}"
    printf -v "$name" '%s' "${argument#*=}"
    given+="$name "
  done
  for name in $known; do
    [[ $name == *\? || $given == *" $name "* ]] || fcs_refuse "needs --${name//_/-}=VALUE"
  done
}

fcs_folder_marker=.made-by-fcs-script

# The sources these scripts belong to, whose build trees they may clear in.
fcs_project_root=$(realpath -- "$(dirname "${BASH_SOURCE[0]}")/..")

# Whether FOLDER is a build tree of these sources that does not hold them: it has the
# CMakeCache.txt that CMake wrote for it, from these sources, and the sources do not lie in it
# (as in an in-source build, or one in a folder above them), where what it holds could be
# theirs.
fcs_is_build_tree() {
  local cache=$1/CMakeCache.txt lines written_for sources
  [ -f "$cache" ] || return 1
  lines=$(<"$cache") || return 1
  written_for=${lines#*$'\n'CMAKE_CACHEFILE_DIR:INTERNAL=}
  sources=${lines#*$'\n'fcs_SOURCE_DIR:STATIC=}
  [[ $written_for != "$lines" && $sources != "$lines" ]] &&
    [ "$(realpath -m -- "${written_for%%$'\n'*}")" = "$1" ] &&
    [ "$(realpath -m -- "${sources%%$'\n'*}")" = "$fcs_project_root" ] &&
    [[ $fcs_project_root/ != "$1"/* ]]
}

# Whether FOLDER lies strictly inside such a build tree.
fcs_inside_build_tree() {
  local above=$1
  while [ "$above" != / ]; do
    above=$(dirname "$above")
    if [ -f "$above/CMakeCache.txt" ]; then
      fcs_is_build_tree "$above"
      return
    fi
  done
  return 1
}

# fcs_may_clear FOLDER: whether a script may clear FOLDER, saying why not where it may not. A
# new or empty folder, one that carries the marker, or one inside a build tree of these
# sources may be; anything else (a file, a link, someone's folder, the sources) may not.
fcs_may_clear() {
  if [ -z "$1" ]; then
    echo "an empty path is no folder"
    return 1
  fi
  local folder given=$1 entries
  # A link named with a trailing slash is followed by the test for a link: it is taken bare.
  while [[ $given == */ && $given != / ]]; do given=${given%/}; done
  folder=$(realpath -m -- "$given")
  if [ -L "$given" ] || { [ -e "$folder" ] && [ ! -d "$folder" ]; }; then
    echo "'$1' is a file or a link, not a folder of its own"
    return 1
  fi
  [ -d "$folder" ] || return 0
  [ ! -f "$folder/$fcs_folder_marker" ] || return 0
  entries=$(ls -A -- "$folder") || { echo "'$1' cannot be listed"; return 1; }
  [ -n "$entries" ] || return 0
  fcs_inside_build_tree "$folder" && return 0
  echo "'$1' holds files, no $fcs_folder_marker of a script of this project, and lies in no" \
    "build tree of these sources; give an empty or new folder"
  return 1
}

# fcs_fresh_folder FOLDER: FOLDER, empty but for the marker that makes it this script's own, or
# the script stops where it may not clear it.
fcs_fresh_folder() {
  local why
  why=$(fcs_may_clear "$1") || fcs_refuse "will not clear its work folder: $why"
  rm -rf -- "$(realpath -m -- "${1%/}")"
  mkdir -p -- "$1"
  echo "Made by $fcs_script_name of fcs, which clears this folder and makes it anew on each run." \
    >"$1/$fcs_folder_marker"
}

# fcs_own_folder FOLDER: FOLDER made this script's own, keeping what it holds, so that a build
# in it carries on from the last run; or the script stops where FOLDER is not one it may take.
fcs_own_folder() {
  local why
  why=$(fcs_may_clear "$1") || fcs_refuse "will not work in its folder: $why"
  mkdir -p -- "$1"
  [ -f "$1/$fcs_folder_marker" ] ||
    echo "Made by $fcs_script_name of fcs, which writes its builds and counts here." >"$1/$fcs_folder_marker"
}

# fcs_build_folder FOLDER: stops the script unless FOLDER is a build tree of these sources, or
# a folder it may clear, where CMake may configure one.
fcs_build_folder() {
  local why folder
  folder=$(realpath -m -- "${1%/}")
  fcs_is_build_tree "$folder" && return
  why=$(fcs_may_clear "$1") || fcs_refuse "will not build in '$1': it is no build tree of these sources, and $why"
}
