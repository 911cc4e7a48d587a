#!/usr/bin/env bash
# Start-up of corvantes (exec to the login screen painted) against the floor (exec to one empty
# window painted): median wall time and median peak memory over RUNS runs of each, side by side.
# usage: run_startup_bench.sh [build-dir] [runs]   (QT_QPA_PLATFORM defaults to offscreen)
set -euo pipefail
build="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build}"
runs="${2:-15}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

measure() { # program -> prints "seconds kib" per run
  for _ in $(seq "$runs"); do
    HOME="$home" /usr/bin/time -f '%e %M' "$1" 2>&1 >/dev/null | tail -n 1
  done
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

for program in floor_window startup_probe; do
  "$build/bin/$program" >/dev/null 2>&1 # warm the file cache once
  results="$(measure "$build/bin/$program")"
  seconds=$(cut -d' ' -f1 <<<"$results" | median)
  kib=$(cut -d' ' -f2 <<<"$results" | median)
  echo "$program $seconds $kib"
done | awk '
  { name[NR]=$1; s[NR]=$2; m[NR]=$3; printf "%-14s %6.3f s  %7.1f MiB\n", $1, $2, $3/1024 }
  END { printf "ratio          %6.2fx    %7.2fx\n", s[2]/s[1], m[2]/m[1] }'
