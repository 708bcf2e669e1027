#!/usr/bin/env bash
# Installs the Debian packages the game, its content tools and its tests need, only when missing.
# With --armhf, also the cross toolchain, qemu and the armhf libraries of `make test-armhf`;
# with --arm64, the same for 64-bit ARM (`make test-arm64`); with --handheld, both cross
# toolchains, qemu and the devices' own SDL 2 (run by the bundle's test, never linked);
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
foreign=()
# The libraries of the whole suite for one foreign architecture ARCH (Debian's name).
suiteFor() {
  packages+=(
    qemu-user-static
    libsdl1.2-compat-dev:$1 libsdl-image1.2-dev:$1 libsdl-ttf2.0-dev:$1
    libgtest-dev:$1 libpng-dev:$1 libvorbis-dev:$1 libx11-dev:$1
    # SDL_mixer's development package is the host's: the foreign architecture needs only the
    # library (the toolchain file links it).
    libsdl-mixer1.2:$1
  )
  foreign+=("$1")
}
case "${1:-}" in
  --armhf) packages+=(crossbuild-essential-armhf) && suiteFor armhf ;;
  --arm64) packages+=(crossbuild-essential-arm64) && suiteFor arm64 ;;
  # The bundle's libraries are built from third_party/ (xz and zip pack it); the devices' SDL 2
  # is Debian's, installed only to run the bundle under qemu as a device would.
  --handheld)
    packages+=(crossbuild-essential-arm64 crossbuild-essential-armhf qemu-user-static
      libsdl2-2.0-0:arm64 libsdl2-2.0-0:armhf xz-utils zip unzip)
    foreign+=(arm64 armhf)
    ;;
esac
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
for arch in "${foreign[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$arch" || $sudo_cmd dpkg --add-architecture "$arch"
done
$sudo_cmd apt-get update -qq >&2
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
