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
# What the page fetches itself after it starts (tools/web/pre.js), in three parts: first the
# title's tune, while the player is on the plate and the intro plays; then, once the title is
# up, the other tunes in the order a new game plays them and the sounds the menus never play;
# the hint books, one file a room whatever their names and format, once a room is entered.
later() { (cd "$build/game" && for pattern in "$@"; do compgen -G "$pattern" || true; done); }
others() { grep -v -x -F -f <(printf '%s\n' "$@") || true; }
first=$(later music/title.ogg)
menu_sounds=$(later sounds/{menu,select,error}.wav)
then=$(later music/{oldman,stage,game1,game2}.ogg)
then+=" $(later 'music/*.ogg' | others $first $then) $(later 'sounds/*' | others $menu_sounds)"
books=$(later 'levels/hints*' | sort -V)
# Built for size: the page fetches the wasm before the game can start.
flags=(-DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" -DPENTACOVE_WEB_LIBS="$libs"
  -DPENTACOVE_WEB_DATA="$root/$build/game" -DPENTACOVE_WEB_LATER="$(echo $first $then $books | tr ' ' ';')")
if [ ! -f "$build-web/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$build-web" -DCMAKE_BUILD_TYPE=Release -DPENTACOVE_TESTS_AND_TOOLS=OFF \
    "${flags[@]}" >/dev/null
else
  cmake "$build-web" "${flags[@]}" >/dev/null
fi
cmake --build "$build-web" --target pentacove -j "$jobs"

out=dist/web
rm -rf "$out"
mkdir -p "$out"
cp "$build-web"/game/pentacove.js "$build-web"/game/pentacove.wasm "$build-web"/game/pentacove.data "$out/"
cp tools/web/index.html tools/web/controls.js tools/web/menu.js "$out/"
cp "$build/game/icons/pentacove-32.png" "$out/icon.png"
json() { printf '%s\n' $@ | sed 's/.*/"&"/' | paste -s -d, -; }
for file in $first $then $books; do
  mkdir -p "$out/$(dirname "$file")"
  cp "$build/game/$file" "$out/$file"
done
echo "{\"first\": [$(json $first)], \"then\": [$(json $then)], \"books\": [$(json $books)]}" \
  >"$out/later.json"
# Each file precompressed beside it, for hosts that serve FILE.gz to browsers that take gzip.
find "$out" -type f ! -name '*.gz' ! -name '*.png' -exec gzip -9 -k -n -f {} +
for file in "$out"/*.*; do
  [ "${file%.gz}" = "$file" ] || continue
  printf '%-28s %9d bytes, %9d gzipped\n' "${file#"$out"/}" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
done
printf '%-28s %9d bytes, %9d gzipped\n' "the $(echo $first $then | wc -w) tunes and sounds" \
  "$(cd "$out" && cat $first $then | wc -c)" "$(cd "$out" && cat music/*.gz sounds/*.gz | wc -c)"
printf '%-28s %9d bytes, %9d gzipped\n' "the $(echo $books | wc -w) hint books" \
  "$(cd "$out" && cat $books | wc -c)" "$(cd "$out" && cat levels/hints*.gz | wc -c)"
