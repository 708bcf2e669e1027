#!/usr/bin/env bash
# Builds the PortMaster port in dist/handheld/pentacove.zip: the game cross-built for aarch64
# and armhf against the libraries of tools/handheld/build-libs.sh, each architecture's SDL 1.2
# compatibility layer in libs.<arch>/, the content of the host build once in data/, the
# launcher and PortMaster's files (tools/handheld/port/), the licenses in one flat folder.
# Usage: BUILD=build tools/handheld/build-port.sh (the host build holds the content)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
host=$root/${BUILD:-build}
jobs=${JOBS:-2}
out=$root/dist/handheld
stage=$out/stage
start=$SECONDS
if [ ! -f "$host/game/font.ttf" ] || [ ! -d "$host/game/levels" ]; then
  echo "build-port: no content in $host/game (make build first)" >&2
  exit 1
fi
rm -rf "$stage" "$out/pentacove.zip"
port=$stage/pentacove
mkdir -p "$port/data" "$port/licenses"

# One architecture: its libraries, the game linked against them (no tests, no tools, no
# content of its own), stripped, and the one shared library it carries.
crossBuild() {
  local arch=$1 toolchain=$2 triplet=$3 libs dir
  libs=$(JOBS=$jobs bash "$here/build-libs.sh" "$arch")
  dir=$root/${BUILD:-build}-handheld-$arch
  cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DPENTACOVE_TESTS_AND_TOOLS=OFF -DCMAKE_CXX_FLAGS=-Wno-psabi \
    -DPENTACOVE_HANDHELD_LIBS="$libs" >/dev/null
  cmake --build "$dir" --target pentacove -j "$jobs" >/dev/null
  "$triplet-strip" -o "$port/pentacove.$arch" "$dir/game/pentacove"
  mkdir -p "$port/libs.$arch"
  cp "$libs/lib/libSDL-1.2.so.0" "$port/libs.$arch/"
  echo "build-port: $arch built ($((SECONDS - start)) s)" >&2
}
crossBuild aarch64 aarch64-toolchain.cmake aarch64-linux-gnu
crossBuild armhf armhf-toolchain.cmake arm-linux-gnueabihf

# The content is the same bytes on every machine: once, from the host build.
for part in graphics sounds music levels icons font.ttf; do
  cp -r "$host/game/$part" "$port/data/"
done

# PortMaster's files. The screenshot is the title as the device shows it at 640x480 (the
# desktop replay's 320x240 picture at 2x, nearest: what the port's own run under qemu shows,
# which tools/handheld/test-port.sh checks).
cp "$here/port/Pentacove.sh" "$stage/"
cp "$here/port/port.json" "$here/port/README.md" "$here/port/gameinfo.xml" \
  "$here/port/pentacove.gptk" "$port/"
title=$host/screenshots/title.png
if [ ! -f "$title" ]; then
  (cd "$host" && ctest -R '^e2e$' >/dev/null)
fi
/usr/bin/python3 -c "import sys; from PIL import Image
Image.open(sys.argv[1]).convert('RGB').resize((640, 480), Image.NEAREST).save(sys.argv[2])" \
  "$title" "$port/screenshot.png"

# Licenses, flat: the game's own and each library's, from the sources the build used.
sources=$("$root/tools/web/fetch-sources.sh")
sed -n '/^License: MIT$/,$p' "$root/debian/copyright" | sed '1d; s/^ //; s/^\.$//' \
  >"$port/licenses/LICENSE.pentacove.txt"
while read -r name file; do
  read -r archive sha < <(awk -v n="$name" '$1 == n { print $3, $4 }' "$root/third_party/manifest")
  # The whole listing is read (sed, not head), so that tar never dies of a closed pipe.
  dir=$(tar tf "$sources/$sha/$archive" | sed -n '1s|/.*||p')
  tar xOf "$sources/$sha/$archive" "$dir/$file" >"$port/licenses/LICENSE.$name.txt"
done <<'LIST'
sdl12compat LICENSE.txt
sdl_image COPYING
sdl_mixer COPYING
sdl_ttf COPYING
zlib README
libpng LICENSE
freetype docs/FTL.TXT
libogg COPYING
libvorbis COPYING
LIST

# Line endings LF everywhere, scripts executable, every file's time the same: the zip is the
# same bytes from the same sources.
chmod 755 "$stage/Pentacove.sh" "$port"/pentacove.aarch64 "$port"/pentacove.armhf
if grep -rlI $'\r' "$stage" >/dev/null; then
  echo "build-port: a file of the port has CR line endings" >&2
  exit 1
fi
find "$stage" -exec touch -h -d @"$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)" {} +
(cd "$stage" && find . -mindepth 1 | LC_ALL=C sort | sed 's|^\./||' |
  zip -q -X -D -@ "$out/pentacove.zip")
rm -rf "$stage"
echo "build-port: $out/pentacove.zip ($(du -k "$out/pentacove.zip" | cut -f1) KiB, $((SECONDS - start)) s)" >&2
