#!/usr/bin/env bash
# Runs an installed game the way a player's desktop does, headless: from /, with a home of its
# own, through to the title and a normal quit driven by a recorded replay. Checks that it found
# its data, wrote settings.dat in its config directory (mode 0700) and nothing anywhere else.
# Usage: run-installed.sh PROGRAM WORKDIR [EXPECTED_STDOUT]
# (WORKDIR must be empty and writable by the user running this; the CI runs it as a player.)
set -euo pipefail
program=$1 work=$2 expected=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
# The game runs with a clean environment, but keeps the sanitizers' settings (make
# test-sanitize runs this with the instrumented build and its leak suppressions).
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizers+=("$name=${!name}")
done

mkdir -p "$work/home" "$work/config" "$work/data"
printf '60 9 down\n61 9 up\n' >"$work/title-quit.replay" # Select on the title quits
playerFiles() { (cd "$work" && find home config data -printf '%p %y\n' | sort | tr '\n' ' '); }

run() { # run ENV... : the game from /, headless, with only the environment given
  (cd / && env -i "${sanitizers[@]}" PATH=/usr/bin:/bin SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@" \
    "$program" --replay "$work/title-quit.replay" >"$work/out" 2>"$work/err")
}

# With XDG_CONFIG_HOME and XDG_DATA_HOME set.
run HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ||
  fail "exit status $? (stderr: $(cat "$work/err"))"
[ -s "$work/err" ] && fail "unexpected standard error: $(cat "$work/err")"
grep -qx 'Succesfully Loaded font' "$work/out" || fail "the data was not found: $(cat "$work/out")"
grep -qx 'Start Main Switch' "$work/out" || fail "the state loop did not run"
grep -q 'Missing' "$work/out" && fail "content missing: $(grep Missing "$work/out")"
if [ -n "$expected" ]; then
  diff -u "$expected" "$work/out" >&2 || fail "standard output differs from the run in place"
fi
[ "$(playerFiles)" = "config d config/pentacove d config/pentacove/settings.dat f data d home d " ] ||
  fail "player files differ: $(playerFiles)"
[ "$(stat -c %a "$work/config/pentacove")" = 700 ] || fail "config directory mode"
[ -e /settings.dat ] && fail "settings.dat was written in /"

# Without them: the defaults under HOME.
rm -rf "$work/config/pentacove"
run HOME="$work/home" || fail "exit status $? without XDG variables"
[ -f "$work/home/.config/pentacove/settings.dat" ] || fail "no ~/.config/pentacove/settings.dat"
[ "$(stat -c %a "$work/home/.config/pentacove")" = 700 ] || fail "config directory mode"
[ -z "$(find "$work/config" "$work/data" -mindepth 1)" ] || fail "files outside HOME's config"
[ "$(cd "$work/home" && find . | sort | tr '\n' ' ')" = ". ./.config ./.config/pentacove ./.config/pentacove/settings.dat " ] ||
  fail "files in HOME besides the settings: $(cd "$work/home" && find .)"
echo "installed game: found its data, kept its files in the config directory"
