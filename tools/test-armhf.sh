#!/usr/bin/env bash
# Cross-builds the game, its tools and every test suite for Debian armhf (32-bit ARM) and runs
# the whole ctest suite under qemu-arm-static with SDL's dummy drivers; with CROSS_ARCH=arm64
# the same for 64-bit ARM under qemu-aarch64-static (`make test-arm64`).
# Usage: [CROSS_ARCH=armhf|arm64] tools/test-armhf.sh [CROSS_BUILD_DIR [HOST_BUILD_DIR [CTEST_ARGUMENTS...]]]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-armhf}
host=${2:-build}
shift $(($# < 2 ? $# : 2))
jobs=${JOBS:-$(nproc)}
arch=${CROSS_ARCH:-armhf}
case $arch in
  armhf) toolchain=armhf-toolchain.cmake ;;
  arm64) toolchain=aarch64-toolchain.cmake ;;
  *) echo "test-$arch: no such architecture (armhf or arm64)" >&2 && exit 2 ;;
esac

bash tools/install-deps.sh --"$arch"

start=$SECONDS
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The content is the same bytes for every machine: when the host build has generated it, the
# pictures, sounds, music, rooms and font are copied over with their times, and so are the
# stamps that say they are made, so that the generators do not run a second time.
if [ -d "$host/game/levels" ] && ls "$host"/content_*.stamp >/dev/null 2>&1; then
  mkdir -p "$build/game"
  for item in "$host"/game/*; do
    # Only content: the host's own executables (the game, the replayer) and a settings file
    # left by playing stay where they are.
    [ "$(basename "$item")" = settings.dat ] && continue
    if [ -f "$item" ] && head -c 4 "$item" | grep -q ELF; then continue; fi
    cp -a "$item" "$build/game/"
  done
  cp -a "$host"/content_*.stamp "$build/"
  # The hint books are made again whenever their maker is built; the host's are the same
  # bytes, so the maker built here does not make them a second time under emulation.
  if [ -f "$build/content_hintbooks.stamp" ]; then
    cmake --build "$build" --target make_hintbook -j "$jobs"
    touch "$build/content_hintbooks.stamp"
  fi
  echo "test-$arch: content copied from $host/game"
fi

cmake --build "$build" -j "$jobs"
echo "test-$arch: cross-build took $((SECONDS - start)) s"

# Under emulation every instruction costs ten to twenty times more: the soak plays fewer frames
# per seed (its rules are checked after every frame all the same). A value set by the caller wins.
export PENTACOVE_SOAK_FRAMES=${PENTACOVE_SOAK_FRAMES:-10000}
# The tests that start another program from the test process (WaysOut starts the game, XWindow
# an X server, MouseWindow both and xdotool) do not get it running under qemu, which runs only the process it started (an
# ARM child needs the kernel's binfmt, which a container usually lacks, and the X server's start
# fails there too). They are skipped here; a caller's own GTEST_FILTER wins.
export GTEST_FILTER=${GTEST_FILTER:--WaysOut.*:XWindow.*:*MouseWindow.*}
start=$SECONDS
cd "$build"
status=0
ctest --output-on-failure -j "$jobs" "$@" || status=$?
echo "test-$arch: emulated ctest took $((SECONDS - start)) s"
exit $status
