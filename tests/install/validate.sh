#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the manual page pass Debian's own validators
# without a warning, and every place that states the version states the build's.
# Usage: validate.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1 build=$2 version=$3
id=io.github.pentacove.Pentacove
work=$(mktemp -d /tmp/pentacove-validate-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

sed 's|@PENTACOVE_INSTALLED_BINARY@|/usr/games/pentacove|' "$source/desktop/$id.desktop.in" \
  >"$work/$id.desktop"
desktop-file-validate "$work/$id.desktop" >"$work/said" 2>&1 || fail "$(cat "$work/said")"
[ ! -s "$work/said" ] || fail "desktop-file-validate: $(cat "$work/said")"

appstreamcli validate --no-net "$source/desktop/$id.metainfo.xml" >"$work/said" 2>&1 ||
  fail "appstreamcli: $(cat "$work/said")"
grep -E '^[EW]:' "$work/said" && fail "appstreamcli warnings"

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$source/desktop/pentacove.6" >"$work/page" \
  2>"$work/said" || fail "man: $(cat "$work/said")"
[ ! -s "$work/said" ] || fail "man warnings: $(cat "$work/said")"
grep -q 'EXIT STATUS' "$work/page" || fail "the manual page did not render"

# One version: CMake's, in --version, the package, the metainfo's newest release, the page.
[ "$("$build/game/pentacove" --version)" = "pentacove $version" ] || fail "--version"
[ "$(head -1 "$source/debian/changelog" | sed 's/.*(\(.*\)).*/\1/')" = "$version" ] ||
  fail "debian/changelog is not at $version"
grep -m1 '<release ' "$source/desktop/$id.metainfo.xml" | grep -q "version=\"$version\"" ||
  fail "the metainfo's newest release is not $version"
grep -q "^\.TH PENTACOVE 6 .* \"Pentacove $version\"" "$source/desktop/pentacove.6" ||
  fail "the manual page is not at $version"
echo "desktop entry, metainfo and manual page: valid, all at version $version"
