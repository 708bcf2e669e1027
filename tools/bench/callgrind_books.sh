#!/usr/bin/env bash
# Instructions of entering each room for its hint book (the book read and the visit's plan
# started from it), under callgrind, whose counts do not depend on how busy the machine is.
#   tools/bench/callgrind_books.sh build
set -euo pipefail
build=$(realpath "${1:?usage: callgrind_books.sh BUILD_DIR}")
command -v valgrind >/dev/null || { echo "valgrind is not installed (tools/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d /tmp/pentacove-callgrind-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$build/game"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/books.out" \
  "$build/tools/solver/bench_books" >"$work/table" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
# One dump a room, named by the room: its instructions beside the room's line of the table.
declare -A instructions=()
for dump in "$work"/books.out.*; do
  room=$(awk '/^desc: Trigger: Client Request: room / { print $NF; exit }' "$dump")
  [ -n "$room" ] && instructions[$room]=$(awk '/^(summary|totals):/ { print $2; exit }' "$dump")
done
# The aim: a room is entered in under a million instructions, an eighth of a console frame.
aim=1000000
worst=0
while read -r line; do
  room=${line%% *}
  if [[ $room =~ ^[0-9]+$ ]]; then
    n=${instructions[$room]:?no dump for room $room}
    (( n > worst )) && worst=$n
    printf '%s %13s\n' "$line" "$n"
  elif [ "$room" = room ]; then
    printf '%s %13s\n' "$line" instructions
  else
    echo "$line"
  fi
done <"$work/table"
echo "the dearest room's entry: $worst instructions (aim: under $aim)"
