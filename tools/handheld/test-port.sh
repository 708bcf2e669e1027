#!/usr/bin/env bash
# The port's test (tools/handheld/test-port.py) on the bundle `make handheld` wrote; the frames
# it saw are left in $BUILD/handheld-frames.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/${BUILD:-build}
[ -f "$build/screenshots/room-1-start.png" ] || (cd "$build" && ctest -R '^e2e$' >/dev/null)
/usr/bin/python3 tools/handheld/test-port.py "$build" "$build/handheld-frames"
