#!/usr/bin/env bash
# The installed game: installs the build into a temporary DESTDIR, runs the installed program
# from / (run-installed.sh), checks the install tree is left as it was, and the exact lines
# and exit statuses of the ways it refuses to start.
# Usage: installed-game.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/pentacove-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The game runs with a clean environment, but keeps the sanitizers' settings (make
# test-sanitize runs this with the instrumented build and its leak suppressions).
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizers+=("$name=${!name}")
done

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
program=$work/stage/usr/games/pentacove
tree() { (cd "$work/stage" && find . -printf '%p %y %m %s %T@\n' | sort); }
before=$(tree)

# The same replay in place, for the standard output the installed game must print.
inplace=$work/inplace
mkdir -p "$inplace"
printf '60 9 down\n61 9 up\n' >"$inplace/title-quit.replay"
(cd "$build/game" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./pentacove \
  --replay "$inplace/title-quit.replay" --settings "$inplace/settings.dat" >"$inplace/out")
[ -f "$inplace/settings.dat" ] || fail "--settings was not written in place"

bash "$here/run-installed.sh" "$program" "$work/player" "$inplace/out"
[ "$(tree)" = "$before" ] || fail "the install tree changed: $(diff <(echo "$before") <(tree))"

# Refusals: arguments, environment, exit status, standard error (standard output stays empty).
mkdir -p "$work/lonely/games" && cp "$program" "$work/lonely/games/"
printf 'not a directory\n' >"$work/afile"
usage=$("$program" --help | head -1)
cases=(
  # status|program|environment|arguments|first line of standard error
  "2|$program||--bogus|pentacove: unknown option '--bogus'"
  "2|$program||--scale 9|pentacove: --scale takes a whole number from 1 to 8, not '9'"
  "2|$program||--scale|pentacove: option '--scale' needs a value"
  "2|$program||extra|pentacove: unexpected argument 'extra'"
  "2|$program||--replay $work/none.replay|pentacove: cannot read the replay file '$work/none.replay'"
  "1|$work/lonely/games/pentacove|||pentacove: cannot find the game's data (a directory holding levels/); tried: $work/lonely/games, $work/lonely/share/games/pentacove; name it with --data DIR"
  "1|$program||--data $work/none|pentacove: cannot find the game's data (a directory holding levels/); tried: $work/none; name it with --data DIR"
  "1|$program|PENTACOVE_DATA=$work/none||pentacove: cannot find the game's data (a directory holding levels/); tried: $work/none; name it with --data DIR"
)
for case in "${cases[@]}"; do
  IFS='|' read -r status prog environment arguments line <<<"$case"
  set +e
  # shellcheck disable=SC2086
  (cd / && env -i "${sanitizers[@]}" HOME="$work/home" $environment "$prog" $arguments >"$work/out" 2>"$work/err")
  got=$?
  set -e
  [ "$got" = "$status" ] || fail "'$arguments $environment': exit status $got, not $status"
  [ "$(head -1 "$work/err")" = "$line" ] || fail "'$arguments': said '$(head -1 "$work/err")'"
  [ ! -s "$work/out" ] || fail "'$arguments': wrote on standard output"
  if [ "$status" = 2 ]; then
    [ "$(sed -n 2p "$work/err")" = "$usage" ] || fail "'$arguments': no usage after the line"
  else
    [ "$(wc -l <"$work/err")" = 1 ] || fail "'$arguments': more than one line"
  fi
done
[ -z "$(ls -A "$work/home" 2>/dev/null)" ] || fail "a refused start wrote in HOME"

# A config directory that cannot be made: the game plays, quits normally and names the file.
printf '60 9 down\n61 9 up\n' >"$work/title-quit.replay"
(cd / && env -i "${sanitizers[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/afile" SDL_VIDEODRIVER=dummy \
  SDL_AUDIODRIVER=dummy "$program" --replay "$work/title-quit.replay" >"$work/out" 2>"$work/err") ||
  fail "exit status $? with an unwritable config directory"
[ "$(cat "$work/err")" = "pentacove: could not save $work/afile/pentacove/settings.dat (create): Not a directory" ] ||
  fail "unwritable config directory said: $(cat "$work/err")"
diff -q "$inplace/out" "$work/out" >/dev/null || fail "standard output changed by a failed save"
echo "refusals: exact lines and exit statuses"

# The desktop layer's files: --write-controls writes once (then only with --force), and bad
# lines in controls.cfg and desktop.cfg are one line each on standard error, the game the same.
desk=$work/desk
mkdir -p "$desk"
player() { (cd / && env -i "${sanitizers[@]}" HOME="$work/home" XDG_CONFIG_HOME="$desk" \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" "$@" >"$work/out" 2>"$work/err"); }
player --write-controls || fail "--write-controls: exit status $?"
[ "$(cat "$work/err")" = "pentacove: wrote the controls to $desk/pentacove/controls.cfg" ] ||
  fail "--write-controls said: $(cat "$work/err")"
grep -qx 'A = z, pad:south' "$desk/pentacove/controls.cfg" || fail "controls.cfg lacks A's line"
set +e; player --write-controls; got=$?; set -e
[ "$got" = 1 ] || fail "--write-controls over an existing file: exit status $got"
[ "$(cat "$work/err")" = "pentacove: $desk/pentacove/controls.cfg already exists; add --force to overwrite it" ] ||
  fail "--write-controls over an existing file said: $(cat "$work/err")"
printf 'A = zz\n' >"$desk/pentacove/controls.cfg"
player --write-controls --force || fail "--write-controls --force: exit status $?"
grep -qx 'A = z, pad:south' "$desk/pentacove/controls.cfg" || fail "--force did not write A's line"
printf 'A = zz\n' >"$desk/pentacove/controls.cfg"
printf 'colour = blue\n' >"$desk/pentacove/desktop.cfg"
player --replay "$work/title-quit.replay" || fail "exit status $? with bad lines in the files"
[ "$(cat "$work/err")" = "pentacove: $desk/pentacove/controls.cfg:1: unknown key 'zz'; line ignored
pentacove: $desk/pentacove/desktop.cfg:1: unknown setting 'colour'; line ignored" ] ||
  fail "bad lines said: $(cat "$work/err")"
diff -q "$inplace/out" "$work/out" >/dev/null || fail "standard output changed by the desktop files"
[ "$(cat "$desk/pentacove/desktop.cfg")" = "colour = blue" ] || fail "desktop.cfg was rewritten"
echo "desktop files: controls written once, bad lines named, the game unchanged"
