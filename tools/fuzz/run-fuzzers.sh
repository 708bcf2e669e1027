#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60)
# from its seed corpus. Usage: tools/fuzz/run-fuzzers.sh [seconds] [output-dir]
set -euo pipefail
seconds=${1:-60}
top=$(cd "$(dirname "$0")/../.." && pwd)
out=${2:-$top/build-fuzz}
mkdir -p "$out"
flags=(-std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I "$top/src")

build() {
    local name=$1; shift
    clang++ "${flags[@]}" "$top/tools/fuzz/$name.cpp" "$@" -o "$out/$name"
}
build FuzzSettings "$top/src/app/SettingsFile.cpp"
build FuzzLevel "$top/src/puzzle/LevelFile.cpp" "$top/src/puzzle/Board.cpp" "$top/src/platform/RegularFile.cpp"
build FuzzRoomPack "$top"/src/puzzle/RoomPack*.cpp "$top/src/puzzle/RoomProof.cpp" \
    "$top/src/puzzle/RoomDifficulty.cpp" "$top/src/puzzle/BoardText.cpp" \
    "$top/src/puzzle/SolvedTest.cpp" "$top/src/puzzle/Board.cpp" \
    "$top/src/platform/RegularFile.cpp" "$top"/src/puzzle/solver/*.cpp \
    "$top"/src/puzzle/maker/*.cpp "$top/src/desktop/files/CalendarDate.cpp"
build FuzzHintBook "$top"/src/puzzle/{HintBook,RoomFits,RoomFitsTables,SolvedTest,Board,BoardText}.cpp \
    "$top"/src/puzzle/solver/*.cpp "$top/src/platform/RegularFile.cpp"

run() {
    local name=$1 corpus=$2
    mkdir -p "$out/corpus-$corpus"
    cp -n "$top/tools/fuzz/corpus/$corpus/"* "$out/corpus-$corpus/" 2>/dev/null || true
    echo "== $name for ${seconds}s"
    "$out/$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/$name-" \
        "$out/corpus-$corpus" 2>&1 | grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)|ERROR|SUMMARY" || true
    # A crash leaves an artifact; fail the run so that it becomes a unit-test fixture.
    if ls "$out/$name-"* >/dev/null 2>&1; then
        echo "$name found a crash: $(ls "$out/$name-"*)"; return 1
    fi
}
run FuzzSettings settings
run FuzzLevel level
run FuzzRoomPack roompack
run FuzzHintBook book
