#!/usr/bin/env bash
# Puts every library archive of third_party/manifest, checked by its sha256, in the source cache
# and prints the cache folder. Debian's archives are downloaded once from Debian's source archive
# through a private apt configuration (the system's apt configuration is never touched).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${PENTACOVE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentacove-web}
sources=$cache/sources
apt_dir=$cache/apt
mkdir -p "$sources"

# The private apt configuration: one deb-src line for Debian 12, its own lists, no binary caches.
apt_options() {
  echo -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
    -o APT::Sandbox::User=root
}
apt_ready=false
apt_update() {
  $apt_ready && return
  mkdir -p "$apt_dir/lists/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
    "http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
  # shellcheck disable=SC2046
  apt-get $(apt_options) -qq update >&2
  apt_ready=true
}

# Downloads ARCHIVE of Debian source package PACKAGE with apt's own downloader, which checks SHA.
fetch_debian() {
  local package=$1 archive=$2 sha=$3 uri
  apt_update
  # shellcheck disable=SC2046
  uri=$(apt-get $(apt_options) source --print-uris "$package" 2>/dev/null |
    awk -v a="$archive" '$2 == a { gsub("\x27", "", $1); print $1 }')
  if [ -z "$uri" ]; then
    echo "fetch-sources: Debian's archive does not serve $archive (package $package)" >&2
    return 1
  fi
  echo "fetch-sources: downloading $archive" >&2
  /usr/lib/apt/apt-helper -o APT::Sandbox::User=root download-file "$uri" \
    "$sources/$sha/$archive.part" "SHA256:$sha" >&2
  mv "$sources/$sha/$archive.part" "$sources/$sha/$archive"
}

check() {
  echo "$2  $1" | sha256sum --quiet -c - >/dev/null 2>&1 && return
  echo "fetch-sources: $1 does not match its sha256 in third_party/manifest" >&2
  exit 1
}

while read -r name origin archive sha; do
  case $name in '' | '#'*) continue ;; esac
  mkdir -p "$sources/$sha"
  target=$sources/$sha/$archive
  if [ "$origin" = vendor ]; then
    [ -f "$target" ] || cp "$root/third_party/vendor/$archive" "$target"
  elif [ ! -f "$target" ]; then
    fetch_debian "${origin#debian:}" "$archive" "$sha"
  fi
  check "$target" "$sha"
done <"$root/third_party/manifest"
echo "$sources"
