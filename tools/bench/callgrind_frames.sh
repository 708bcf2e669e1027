#!/usr/bin/env bash
# Instructions per frame of every screen under callgrind, whose counts do not depend on how
# busy the machine is. Each screen runs twice, measuring K and then 2K frames after its warm-up
# (callgrind collects only inside the measured frames); (I(2K) - I(K)) / K is the cost of a
# frame, with anything left over from entering or leaving the screen cancelled out.
#   tools/bench/callgrind_frames.sh build/tools/bench/bench_frames [screen...]
set -euo pipefail
bench=${1:?usage: callgrind_frames.sh PATH/TO/bench_frames [screen...]}
shift
bench=$(realpath "$bench")
command -v valgrind >/dev/null || { echo "valgrind is not installed (tools/install-deps.sh)" >&2; exit 1; }
screens=("$@")
if [ ${#screens[@]} -eq 0 ]; then
  screens=(intro title story password options roomselect puzzle stageclear overworld firstwalk credits)
fi
# K per screen: the intro's 35 frames hold two passes of 17; every other screen is steady.
declare -A frames=([intro]=17 [overworld]=40)
aim=1000000
work=$(mktemp -d /tmp/pentacove-callgrind-XXXXXX)
trap 'rm -rf "$work"' EXIT

instructions() { # screen frames -> instructions collected in the measured frames
  local out="$work/$1-$2.out"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --instr-atstart=no \
    --collect-atstart=no --callgrind-out-file="$out" "$bench" --screen "$1" --frames "$2" \
    >/dev/null 2>"$work/$1-$2.log" || { cat "$work/$1-$2.log" >&2; return 1; }
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

printf '%-11s %5s %14s %14s %16s %9s\n' screen K "I(K)" "I(2K)" instructions/frame "vs 1M"
for screen in "${screens[@]}"; do
  k=${frames[$screen]:-20}
  one=$(instructions "$screen" "$k")
  two=$(instructions "$screen" $((2 * k)))
  perFrame=$(( (two - one) / k ))
  printf '%-11s %5d %14d %14d %16d %8sx\n' "$screen" "$k" "$one" "$two" "$perFrame" \
    "$(awk -v n="$perFrame" -v a="$aim" 'BEGIN { printf "%.2f", n / a }')"
done
