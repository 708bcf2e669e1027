#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly with Debian's emscripten into a cached prefix and
# prints it: zlib, libpng, freetype, libogg, libvorbis, SDL 2, the SDL 1.2 compatibility layer,
# SDL_ttf, SDL_image and SDL_mixer. The prefix is named by a hash of the sources, the patches,
# this script, its configuration files and the compiler, so a second build only checks it.
# Each library's sources are compiled directly (no configure step): SDL 2 ships its emscripten
# configuration header, the others need a define or two.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${PENTACOVE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentacove-web}
jobs=${JOBS:-2}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
CFLAGS="-O2 -g0"

sources=$("$here/fetch-sources.sh")
key=$( { cat "$root/third_party/manifest" "$root"/third_party/patches/* "$0" "$here"/libs/*;
  emcc --version 2>/dev/null | sed -n 1p; echo "$CFLAGS"; } | sha256sum | cut -c1-16)
prefix=$cache/libs/$key
if [ -f "$prefix/complete" ]; then
  echo "$prefix"
  exit 0
fi
work=$cache/work/$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include/SDL" "$prefix/lib"
start=$SECONDS

# Unpacks library NAME from the manifest into the work folder and applies its patches.
unpack() {
  local name=$1 archive sha dir
  read -r archive sha < <(awk -v n="$name" '$1 == n { print $3, $4 }' "$root/third_party/manifest")
  dir=$(tar tf "$sources/$sha/$archive" | head -1 | cut -d/ -f1)
  tar xf "$sources/$sha/$archive" -C "$work"
  for patch in "$root"/third_party/patches/"$name"-*.patch; do
    [ -f "$patch" ] && patch -d "$work/$dir" -p1 --quiet <"$patch"
  done
  echo "$work/$dir"
}

# Compiles the C files given after `--` with the flags before it, $jobs at a time, into lib/LIB.a.
archive() {
  local lib=$1 objects=$work/obj-$1
  shift
  local flags=()
  while [ "$1" != -- ]; do flags+=("$1"); shift; done
  shift
  mkdir -p "$objects"
  # shellcheck disable=SC2016,SC2086
  printf '%s\n' "$@" | OBJECTS=$objects xargs -P "$jobs" -I{} sh -c \
    'emcc "$@" -c "$0" -o "$OBJECTS/$(echo "$0" | tr / _).o"' {} $CFLAGS "${flags[@]}"
  emar rcs "$prefix/lib/lib$lib.a" "$objects"/*.o
  echo "build-libs: lib$lib.a ($((SECONDS - start)) s)" >&2
}

# zlib, libpng, freetype, libogg, libvorbis, SDL_ttf, SDL_image and SDL_mixer, as the handheld
# build makes them too.
source "$root/tools/web/libs/recipes.sh"

# SDL 2 from its source list for emscripten and its own emscripten configuration header, with
# its public functions named SDL_*_REAL (third_party/patches/sdl2-static-real-names.patch),
# without OpenGL (sdl2-web-config.patch), YUV textures, or the renderer's drawing of shapes
# (sdl2-render-copy-only.patch): the game's pictures only ever go through a copy.
sdl2() {
  local d s
  d=$(unpack sdl2)
  s=$d/src
  archive SDL2 -DSDL_STATIC_REAL_NAMES -DSDL_HAVE_YUV=0 -DSDL_RENDER_SW_COPY_ONLY -I"$d/include" -- \
    "$s"/*.c "$s"/atomic/*.c "$s"/audio/*.c "$s"/audio/{dummy,emscripten}/*.c "$s"/cpuinfo/*.c \
    "$s"/events/*.c "$s"/file/*.c "$s"/filesystem/emscripten/*.c "$s"/haptic/*.c \
    "$s"/haptic/dummy/*.c "$s"/hidapi/SDL_hidapi.c "$s"/joystick/*.c "$s"/joystick/emscripten/*.c "$s"/libm/*.c "$s"/loadso/dlopen/*.c \
    "$s"/locale/*.c "$s"/locale/emscripten/*.c "$s"/misc/*.c "$s"/misc/emscripten/*.c \
    "$s"/power/*.c "$s"/power/emscripten/*.c "$s"/render/*.c "$s"/render/software/*.c \
    "$s"/sensor/*.c "$s"/sensor/dummy/*.c "$s"/stdlib/*.c "$s"/thread/*.c "$s"/thread/generic/*.c \
    "$s"/timer/*.c "$s"/timer/unix/*.c "$s"/video/*.c "$s"/video/emscripten/*.c \
    "$s"/video/yuv2rgb/*.c
  mkdir -p "$prefix/include/SDL2"
  cp "$d"/include/*.h "$prefix/include/SDL2/"
}

# The SDL 1.2 compatibility layer over the linked SDL 2 (patches/sdl12compat-*.patch).
sdl12compat() {
  local d
  d=$(unpack sdl12compat)
  archive SDL -DSDL12_STATIC_SDL2 -I"$d/include" -I"$prefix/include/SDL2" -- "$d/src/SDL12_compat.c"
  cp "$d"/include/SDL/*.h "$prefix/include/SDL/"
}

for library in zlib libpng freetype libogg libvorbis sdl2 sdl12compat sdl_ttf sdl_image sdl_mixer; do
  "$library"
done
rm -rf "$work"
echo "built in $((SECONDS - start)) s" >"$prefix/complete"
echo "build-libs: all libraries in $((SECONDS - start)) s" >&2
echo "$prefix"
