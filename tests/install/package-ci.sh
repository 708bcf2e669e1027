#!/usr/bin/env bash
# CI: builds the Debian package, installs it with apt, plays the installed game as an
# unprivileged player (run-installed.sh) the way the install test does, then purges the
# package and checks that none of its files remains. Run as root from the source tree, after
# `make test` (its in-place run gives the standard output the installed game must print).
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*" >&2; exit 1; }
started=$(date +%s)

make deb
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq ./dist/pentacove_*.deb >/dev/null
[ -x /usr/games/pentacove ] || fail "no /usr/games/pentacove"

player=pentacove-player
made=false
if ! id "$player" >/dev/null 2>&1; then
  useradd --create-home --shell /bin/bash "$player"
  made=true
fi
work=$(mktemp -d /tmp/pentacove-ci-XXXXXX)
trap 'rm -rf "$work"; if $made; then userdel -r "$player" 2>/dev/null || true; fi' EXIT
printf '60 9 down\n61 9 up\n' >"$work/title-quit.replay"
(cd build/game && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./pentacove \
  --replay "$work/title-quit.replay" --settings "$work/settings.dat" >"$work/expected")
cp tests/install/run-installed.sh "$work/"
chmod 755 "$work" && chmod 644 "$work/expected" "$work/run-installed.sh"
runuser -u "$player" -- bash "$work/run-installed.sh" /usr/games/pentacove \
  "$(runuser -u "$player" -- mktemp -d)" "$work/expected"

dpkg -L pentacove >"$work/files"
apt-get remove --purge -y -qq pentacove >/dev/null
dpkg -s pentacove >/dev/null 2>&1 && fail "the package is still known to dpkg"
# Every file of the package is gone (the directories it shared with others stay).
while read -r file; do
  if [ -f "$file" ] || [ -L "$file" ]; then fail "$file remains after purge"; fi
done <"$work/files"
[ ! -e /usr/share/games/pentacove ] || fail "/usr/share/games/pentacove remains after purge"
echo "package: built, installed, played by $player, purged in $(($(date +%s) - started)) s"
