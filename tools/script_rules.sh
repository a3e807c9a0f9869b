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

# Whether FOLDER lies strictly inside a build tree of this project: some folder above it holds
# the CMakeCache.txt that CMake wrote for it, naming this project's sources.
fcs_inside_build_tree() {
  local above=$1 cache
  while [ "$above" != / ]; do
    above=$(dirname "$above")
    cache=$above/CMakeCache.txt
    if [ -f "$cache" ]; then
      local lines written_for
      lines=$(<"$cache")
      written_for=${lines#*$'\n'CMAKE_CACHEFILE_DIR:INTERNAL=}
      [[ $written_for != "$lines" && $lines == *$'\n'fcs_SOURCE_DIR:STATIC=* ]] &&
        [ "$(realpath -m -- "${written_for%%$'\n'*}")" = "$above" ] && return 0
    fi
  done
  return 1
}

# fcs_may_clear FOLDER: whether a script may clear FOLDER, saying why not where it may not. A
# new or empty folder, one that carries the marker, or one inside a build tree of this project
# may be; anything else (a file, a link, someone's folder) may not.
fcs_may_clear() {
  if [ -z "$1" ]; then
    echo "an empty path is no folder"
    return 1
  fi
  local folder
  folder=$(realpath -m -- "$1")
  if [ -L "$1" ] || { [ -e "$folder" ] && [ ! -d "$folder" ]; }; then
    echo "'$1' is a file or a link, not a folder of its own"
    return 1
  fi
  if [ -d "$folder" ] && [ ! -f "$folder/$fcs_folder_marker" ] && [ -n "$(ls -A -- "$folder")" ] &&
    ! fcs_inside_build_tree "$folder"; then
    echo "'$1' holds files, no $fcs_folder_marker of a script of this project, and lies in no" \
      "build tree of this project; give an empty or new folder"
    return 1
  fi
}

# fcs_fresh_folder FOLDER: FOLDER, empty but for the marker that makes it this script's own, or
# the script stops where it may not clear it.
fcs_fresh_folder() {
  local why
  why=$(fcs_may_clear "$1") || fcs_refuse "will not clear its work folder: $why"
  rm -rf -- "$(realpath -m -- "$1")"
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
