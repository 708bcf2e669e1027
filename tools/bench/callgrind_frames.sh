#!/usr/bin/env bash
# Instructions per frame of every screen under callgrind, whose counts do not depend on how
# busy the machine is. Each screen runs twice, measuring K and then 2K frames after its warm-up
# (callgrind collects only inside the measured frames); (I(2K) - I(K)) / K is the cost of a
# frame, with anything left over from entering or leaving the screen cancelled out.
#   tools/bench/callgrind_frames.sh build/tools/bench/bench_frames [screen... startup]
set -euo pipefail
bench=${1:?usage: callgrind_frames.sh PATH/TO/bench_frames [screen...]}
shift
bench=$(realpath "$bench")
command -v valgrind >/dev/null || { echo "valgrind is not installed (tools/install-deps.sh)" >&2; exit 1; }
# K per screen comes from the benchmark's own list ("name K" lines), screens and parts alike.
declare -A frames=()
while read -r name k; do frames[$name]=$k; done < <("$bench" --list)
screens=("$@")
if [ ${#screens[@]} -eq 0 ]; then
  mapfile -t screens < <("$bench" --list | cut -d' ' -f1)
  screens+=(startup)
fi
# The aim for a screen's own drawing (presenting apart); the console's whole budget is a frame
# of 40 ms (25 frames a second), about 8 million instructions at its 200 MHz.
aim=500000
work=$(mktemp -d /tmp/pentacove-callgrind-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The game's directory: the hand cursor loads its picture from there before main.
cd "$("$bench" --run-dir)"

# screen frames -> "total present flip": instructions collected in the measured frames, the
# part of them spent presenting (presentFrame: comparing the back surface with the picture in
# the window and, when it differs, placing it and flipping) and, of that, the flips alone
# (flipDisplay, or showDisplayRows for the band of rows that changed: on a desktop, sdl12-compat
# hands the 16-bit picture, or that band of it, to SDL 2 as a texture).
instructions() {
  local out="$work/$1-$2.out"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --instr-atstart=no \
    --collect-atstart=no --callgrind-out-file="$out" "$bench" --screen "$1" --frames "$2" \
    >/dev/null 2>"$work/$1-$2.log" || { cat "$work/$1-$2.log" >&2; return 1; }
  local total annotated
  total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out")
  annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null)
  echo "$total $(inclusive "$annotated" presentFrame) $(( $(inclusive "$annotated" flipDisplay) + $(inclusive "$annotated" showDisplayRows) ))"
}

# The inclusive count of one function in callgrind_annotate's output (0 when never called).
inclusive() {
  awk -v name=":$2\\(" '$0 ~ name && !seen { seen = 1; gsub(",", "", $1); print $1 }
    END { if (!seen) print 0 }' <<<"$1"
}

ratio() { awk -v n="$1" -v a="$aim" 'BEGIN { printf "%.2f", n / a }'; }

printf '%-11s %4s %14s %14s %12s %12s %12s %12s %7s\n' screen K "I(K)" "I(2K)" \
  instr/frame presenting "of it flips" drawing "vs 0.5M"
for screen in "${screens[@]}"; do
  [ "$screen" = startup ] && continue
  k=${frames[$screen]:?no screen called $screen}
  read -r one onePresent oneFlip < <(instructions "$screen" "$k")
  read -r two twoPresent twoFlip < <(instructions "$screen" $((2 * k)))
  perFrame=$(( (two - one) / k ))
  presenting=$(( (twoPresent - onePresent) / k ))
  flips=$(( (twoFlip - oneFlip) / k ))
  printf '%-11s %4d %14d %14d %12d %12d %12d %12d %6sx\n' "$screen" "$k" "$one" "$two" \
    "$perFrame" "$presenting" "$flips" $((perFrame - presenting)) \
    "$(ratio $((perFrame - presenting)))"
done

# Start-up: every instruction from the process's start to the first presented frame.
if [[ " ${screens[*]} " == *" startup "* ]]; then
  out="$work/startup.out"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind \
    --callgrind-out-file="$out" "$bench" --startup-child >/dev/null 2>"$work/startup.log"
  printf '\nstart-up to the first presented frame: %d instructions\n' \
    "$(awk '/^(summary|totals):/ { print $2; exit }' "$out")"
fi
