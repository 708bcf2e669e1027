#!/usr/bin/env bash
# Builds the game's libraries for one handheld architecture (aarch64 or armhf) with Debian's
# cross compiler into a cached prefix and prints it: zlib, libpng, freetype, libogg, libvorbis,
# SDL_ttf, SDL_image and SDL_mixer as static archives linked into the game, and the SDL 1.2
# compatibility layer as the one shared library the port carries (libSDL-1.2.so.0, which loads
# the device's own SDL 2 when the game starts). The sources are third_party/manifest's, checked
# by their sha256; SDL 2's source gives only its headers. The prefix is named by a hash of the
# sources, this script and the compiler, so a second build only checks it.
# Usage: tools/handheld/build-libs.sh aarch64|armhf
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
arch=$1
case $arch in
  aarch64) triplet=aarch64-linux-gnu ;;
  armhf) triplet=arm-linux-gnueabihf ;;
  *) echo "build-libs: no handheld architecture '$arch' (aarch64 or armhf)" >&2 && exit 2 ;;
esac
CC=$triplet-gcc
AR=$triplet-ar
cache=${PENTACOVE_HANDHELD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentacove-handheld}
jobs=${JOBS:-2}
# Position-independent objects: the game is a PIE, the compatibility layer a shared library.
# libpng's NEON code lives in files of its own that this build does not compile.
CFLAGS="-O2 -g0 -fPIC -DPNG_ARM_NEON_OPT=0"

sources=$("$root/tools/web/fetch-sources.sh")
key=$( { cat "$root/third_party/manifest" "$0" "$root"/tools/web/libs/*; $CC --version | sed -n 1p;
  echo "$CFLAGS"; } | sha256sum | cut -c1-16)
prefix=$cache/libs/$key-$arch
if [ -f "$prefix/complete" ]; then
  echo "$prefix"
  exit 0
fi
work=$cache/work/$key-$arch
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include/SDL" "$prefix/lib"
start=$SECONDS

# Unpacks library NAME from the manifest into the work folder and prints its folder. The web
# build's patches are for a build without dlopen and are not applied: this layer loads SDL 2.
unpack() {
  local name=$1 archive sha dir
  read -r archive sha < <(awk -v n="$name" '$1 == n { print $3, $4 }' "$root/third_party/manifest")
  dir=$(tar tf "$sources/$sha/$archive" | head -1 | cut -d/ -f1)
  tar xf "$sources/$sha/$archive" -C "$work"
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
  printf '%s\n' "$@" | CC=$CC OBJECTS=$objects xargs -P "$jobs" -I{} sh -c \
    '$CC "$@" -c "$0" -o "$OBJECTS/$(echo "$0" | tr / _).o"' {} $CFLAGS "${flags[@]}"
  $AR rcs "$prefix/lib/lib$lib.a" "$objects"/*.o
  echo "build-libs: $arch lib$lib.a ($((SECONDS - start)) s)" >&2
}

# zlib, libpng, freetype, libogg, libvorbis, SDL_ttf, SDL_image and SDL_mixer, as the browser
# build makes them too.
source "$root/tools/web/libs/recipes.sh"

# The compatibility layer as libSDL-1.2.so.0, as its own Makefile.linux builds it, with SDL 2's
# headers from SDL 2's source (the functions are looked up in the device's SDL 2 at start).
sdl12compat() {
  local d s
  d=$(unpack sdl12compat)
  s=$(unpack sdl2)
  $CC $CFLAGS -O3 -DNDEBUG -D_THREAD_SAFE -D_REENTRANT -DSDL_DISABLE_IMMINTRIN_H -I"$d/include" \
    -I"$s/include" -shared -Wl,-soname,libSDL-1.2.so.0 -Wl,--no-undefined \
    -o "$prefix/lib/libSDL-1.2.so.0" "$d/src/SDL12_compat.c" -ldl
  $triplet-strip --strip-unneeded "$prefix/lib/libSDL-1.2.so.0"
  ln -s libSDL-1.2.so.0 "$prefix/lib/libSDL.so"
  cp "$d"/include/SDL/*.h "$prefix/include/SDL/"
  echo "build-libs: $arch libSDL-1.2.so.0 ($((SECONDS - start)) s)" >&2
}

for library in zlib libpng freetype libogg libvorbis sdl12compat sdl_ttf sdl_image sdl_mixer; do
  "$library"
done
rm -rf "$work"
echo "built in $((SECONDS - start)) s" >"$prefix/complete"
echo "build-libs: $arch, all libraries in $((SECONDS - start)) s" >&2
echo "$prefix"
