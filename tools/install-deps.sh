#!/usr/bin/env bash
# Installs the Debian packages the game, its content tools and its tests need, only when missing.
# With --armhf, also the cross toolchain, qemu and the armhf libraries of `make test-armhf`;
# with --bench, also what the benchmarks need; with --web, the browser build's compiler and the
# headless browser of its tests.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
  googletest libgtest-dev
  python3 python3-pil python3-numpy python3-fonttools
  vorbis-tools
  clang clang-format libclang-rt-14-dev valgrind
  xvfb libx11-dev xdotool matchbox-window-manager
  desktop-file-utils appstream man-db
  debhelper dpkg-dev fakeroot lintian
)
armhf=false
if [ "${1:-}" = "--armhf" ]; then
  armhf=true
  packages+=(
    crossbuild-essential-armhf qemu-user-static
    libsdl1.2-compat-dev:armhf libsdl-image1.2-dev:armhf libsdl-ttf2.0-dev:armhf
    libgtest-dev:armhf libpng-dev:armhf libvorbis-dev:armhf libx11-dev:armhf
    # SDL_mixer's development package is the host's: armhf needs only the library (the
    # toolchain file links it).
    libsdl-mixer1.2:armhf
  )
fi
# `--bench` adds what only the benchmarks need: an X server for the window benchmark.
[ "${1:-}" = "--bench" ] && packages+=(xvfb)
# `--web` adds Debian's emscripten (the wasm compiler), the headless browser the page is tested in
# and the DevTools client that drives it; apt-get (already there) downloads the library sources.
[ "${1:-}" = "--web" ] && packages+=(emscripten chromium python3-websocket xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
if $armhf && ! dpkg --print-foreign-architectures | grep -qx armhf; then
  $sudo_cmd dpkg --add-architecture armhf
fi
$sudo_cmd apt-get update -qq >&2
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
