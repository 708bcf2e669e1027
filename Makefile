# The two commands of the README: `make play` and `make test` (each installs what is missing first).
BUILD ?= build
JOBS ?= $(shell nproc)
# The version of the package being built (debian/changelog matches CMake's project version).
VERSION = $(shell dpkg-parsechangelog -S Version 2>/dev/null)

.PHONY: format-check format deps build play test test-sanitize test-armhf test-arm64 handheld test-handheld fuzz bench install deb web test-web bench-web clean

# Every tracked C++ file as the project's .clang-format lays it out (CI fails on a difference).
format-check:
	@bash tools/install-deps.sh
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/game && ./pentacove

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DPENTACOVE_SANITIZE=ON >/dev/null
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The whole suite cross-built for 32-bit ARM (Debian armhf) and run under qemu-arm-static,
# with the content of the host build when it has one (tools/test-armhf.sh).
test-armhf: deps
	JOBS=$(JOBS) bash tools/test-armhf.sh $(BUILD)-armhf $(BUILD)

# The same for 64-bit ARM (Debian arm64) under qemu-aarch64-static.
test-arm64: deps
	CROSS_ARCH=arm64 JOBS=$(JOBS) bash tools/test-armhf.sh $(BUILD)-arm64 $(BUILD)

# The game for Linux handhelds as a PortMaster port in dist/handheld/pentacove.zip: cross-built
# for aarch64 and armhf with its libraries from third_party/ (tools/handheld/build-port.sh).
handheld: build
	@bash tools/install-deps.sh --handheld
	BUILD=$(BUILD) JOBS=$(JOBS) bash tools/handheld/build-port.sh

# The port unpacked into a made-up device and started through its launcher under qemu with
# Debian's SDL 2 as the device's, on the recorded road into room 1 (tools/handheld/test-port.sh).
test-handheld: handheld
	BUILD=$(BUILD) bash tools/handheld/test-port.sh

# The libFuzzer targets for a short run each (FUZZ_SECONDS, default 60).
FUZZ_SECONDS ?= 60
fuzz: deps
	bash tools/fuzz/run-fuzzers.sh $(FUZZ_SECONDS) $(CURDIR)/$(BUILD)-fuzz

bench: build
	@bash tools/install-deps.sh --bench
	cmake --build $(BUILD) --target bench

# Installs the game under PREFIX (binary in PREFIX/games, data in PREFIX/share/games/pentacove,
# desktop entry, icons, metainfo, manual page); DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built with debhelper from debian/ into dist/ and checked by lintian.
# The test suite is not run again inside the package build (make test runs it).
deb: deps
	rm -rf dist && mkdir -p dist
	$(if $(shell command -v ccache),CMAKE_CXX_COMPILER_LAUNCHER=ccache) \
	  DEB_BUILD_OPTIONS="nocheck noddebs parallel=$(JOBS)" dpkg-buildpackage -b --no-sign
	mv ../pentacove_$(VERSION)_*.deb ../pentacove_$(VERSION)_*.buildinfo \
	  ../pentacove_$(VERSION)_*.changes dist/
	debian/rules clean >/dev/null
	lintian --fail-on error,warning dist/pentacove_*.deb

# The game for the browser in dist/web: its libraries built for WebAssembly from checked sources
# (cached in ~/.cache/pentacove-web), the game compiled in $(BUILD)-web, the content of $(BUILD).
# Serve the folder with any static file server: python3 -m http.server -d dist/web
web:
	@bash tools/install-deps.sh --web
	BUILD=$(BUILD) JOBS=$(JOBS) bash tools/web/build-game.sh

# dist/web played in a headless Chromium against the desktop game (tools/web/test-web.py): its
# standard output on the same road, and the screenshots its end-to-end replays take; then by
# finger and by mouse alone at several pixel ratios (tools/web/test-touch.py); the page's menu:
# today's room, continue, the room packs, Share (tools/web/test-menu.py).
test-web: web
	cmake --build $(BUILD) --target pentacove test_e2e -j $(JOBS)
	cd $(BUILD) && ctest -R '^e2e$$' --output-on-failure
	/usr/bin/python3 tools/web/test-web.py $(BUILD)-web/test-web
	/usr/bin/python3 tools/web/test-touch.py $(BUILD)-web/test-touch
	/usr/bin/python3 tools/web/test-menu.py $(BUILD)-web/test-menu

# dist/web loaded as a static host serves it (the .gz beside each file) by a headless Chromium on
# a 10 Mbit/s, 40 ms connection (tools/web/bench-web.py): the bytes and times before the title,
# each file raw and as sent, and a room's entry; medians of three rounds.
bench-web: web
	/usr/bin/python3 tools/web/bench-web.py 3

clean:
	rm -rf $(BUILD) $(BUILD)-web dist
