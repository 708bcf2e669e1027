#!/usr/bin/env bash
# Builds the game for the browser into dist/web: the libraries (tools/web/build-libs.sh, cached),
# the game's own sources with emcc through CMake in build-web/, the content of the desktop build
# (its `content` step in build/) preloaded, and the hand-written page.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-build}
jobs=${JOBS:-2}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cd "$root"

libs=$(JOBS=$jobs tools/web/build-libs.sh)
# The content is the desktop build's: the same generators, the same files.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target content -j "$jobs"
if [ ! -f "$build-web/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DPENTACOVE_TESTS_AND_TOOLS=OFF -DPENTACOVE_WEB_LIBS="$libs" -DPENTACOVE_WEB_DATA="$root/$build/game" \
    >/dev/null
else
  cmake "$build-web" -DPENTACOVE_WEB_LIBS="$libs" -DPENTACOVE_WEB_DATA="$root/$build/game" >/dev/null
fi
cmake --build "$build-web" --target pentacove -j "$jobs"

out=dist/web
rm -rf "$out"
mkdir -p "$out"
cp "$build-web"/game/pentacove.js "$build-web"/game/pentacove.wasm "$build-web"/game/pentacove.data "$out/"
cp tools/web/index.html tools/web/controls.js tools/web/menu.js "$out/"
cp "$build/game/icons/pentacove-32.png" "$out/icon.png"
for file in "$out"/*; do
  printf '%-28s %9d bytes, %9d gzipped\n' "${file#"$out"/}" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
done
