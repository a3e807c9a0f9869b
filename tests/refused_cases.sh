#!/usr/bin/env bash
# Sourced by the compile checks: reads a file of refused calls. Each case is a line
# '#elif CASE == N  // expect: WORDS', then its call, then comment lines that may say what the
# names in its advice stand for ('// given: ...') and what each spelling must cover
# ('// meant: ...'), a field continued on comment lines that name none; and compiles and judges
# them, with expect_refused.sh.
# SPDX-License-Identifier: MIT
# A case line that does not read so (a formatter may break a long one in two) is not skipped:
# the list fails.
refused_cases() {  # refused_cases SOURCE: each case's number and words, a tab between
  local cases all
  cases=$(sed -nE 's|^#elif CASE == ([0-9]+) +// expect: (.*)$|\1\t\2|p' "$1")
  all=$(grep -c '^#elif CASE' "$1" || true)
  if [ -z "$cases" ] || [ "$(wc -l <<<"$cases")" != "$all" ]; then
    echo "of $all cases in $1, these do not read as '#elif CASE == N  // expect: WORDS':" >&2
    grep '^#elif CASE' "$1" | grep -vE '^#elif CASE == [0-9]+ +// expect: ' >&2
    return 1
  fi
  echo "$cases"
}
case_lines() {  # case_lines SOURCE CASE: the case's lines, up to the next directive
  awk -v head="#elif CASE == $2 " 'index($0, head) == 1 { taking = 1; next }
    /^#/ { taking = 0 } taking { sub(/^ +/, ""); print }' "$1"
}
case_call() {  # case_call SOURCE CASE: the call, on one line
  case_lines "$1" "$2" | grep -v '^//' | tr '\n' ' '
}
case_field() {  # case_field SOURCE CASE FIELD: what the case's FIELD says, on one line
  case_lines "$1" "$2" | awk -v field="$3" '
    /^\/\// { sub(/^\/\/ */, "")
      if (match($0, /^[a-z]+: /)) { name = substr($0, 1, RLENGTH - 2); $0 = substr($0, RLENGTH + 1) }
      if (name == field) { printf "%s%s", (said ? " " : ""), $0; said = 1 } }'
}
compile_cases() {  # compile_cases CASES SOURCE WORK COMMAND...: each case of the list CASES
  # compiled by COMMAND -DCASE=N SOURCE, side by side, its diagnostics left in WORK/N.diagnostics
  # and its status in WORK/N.status
  local cases=$1 source=$2 work=$3 case
  shift 3
  while IFS=$'\t' read -r case _; do
    (status=0
      "$@" -DCASE="$case" "$source" >"$work/$case.diagnostics" 2>&1 || status=$?
      echo "$status" >"$work/$case.status") &
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  done <<<"$cases"
  wait
}
judge_case() {  # judge_case SOURCE WORK CASE WORDS: judge_refused, on the first line, of a case
  # compile_cases compiled
  judge_refused first-line "$(case_call "$1" "$3")" "$4" "$(cat "$2/$3.status")" \
    "$(cat "$2/$3.diagnostics")"
}
case_stamp() {  # case_stamp SOURCE INCLUDE CXX FLAGS...: what names one compilation of the cases
  echo "$(realpath "$1") $(realpath "$2") $3 ${*:4}"
}
