# Quick start: `make run` starts the program, `make test` runs every test headless.
# Both first install the Debian packages that are missing, then configure and build.
# `make test` first checks the C++ sources' layout (clang-format), then runs the tests
# twice: in build/ and, built with AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan/. Each build is configured from its preset in CMakePresets.json, and every
# preset treats compiler warnings as errors. `make fuzz` runs the fuzzers (clang) for
# FUZZ_SECONDS each. `make package` makes the Debian package in build-package/. `make tables` regenerates data/ from the public sources in TABLE_SOURCES (see
# data/README.md). `make format` lays out the C++ sources as .clang-format says.

BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc)
# The package tests build the program again, with as many compilers at once.
export JOBS
# desktop-file-utils and appstream check the installed desktop files; dpkg-dev gives
# dpkg-shlibdeps, which works out the Debian package's Depends, dpkg-parsechangelog and
# dpkg-buildflags, whose flags the package is built with; devscripts' hardening-check
# finds those flags' work in the packaged program;
# lintian checks the Debian package as Debian checks its own; python3-debian parses its
# copyright file, whose format lintian checks only in source packages. libfontconfig-dev:
# the program reads the font configuration itself, ahead of Qt. python3 runs the
# generator's census of the tables among the tests. fonts-wine's files are built into the
# program; qt6-wayland lets it run natively on a Wayland desktop, weston's headless
# compositor runs the window tests as a Wayland client, and xvfb (with xauth) the scale
# tests as an X11 client; x11-xserver-utils' xrandr splits Xvfb's screen into two monitors
# of different scales, and xdotool moves the windows between them from outside, as the X
# server reports them. qt6ct and qt6-gtk-platformtheme are two of the desktop's platform
# themes (KDE's is Qt's own), under which the menus and tooltips keep the window font.
# qt6-base-private-dev: a window that the desktop maximizes against its fixed size is
# shown afresh through Qt's platform window, Qt's private interface (so the package holds
# to the Qt it was built against, packaging/CMakeLists.txt). clang-format checks that
# the C++ sources keep the layout of .clang-format. libxcb1-dev and libwayland-dev: before
# Qt starts, the program connects to the X11 or Wayland display through the client
# library Qt's platform uses, so that a display that does not answer gets one line, not
# Qt's abort. libicu-dev: ICU's transliterator folds the accents of what the user types
# into the lookups outside the window, loaded when a text needs it; the build takes its
# headers.
APT_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libglib2.0-dev libfontconfig-dev \
                libgtest-dev libgmock-dev libbenchmark-dev fonts-wine \
                desktop-file-utils appstream dpkg-dev devscripts python3 lintian python3-debian \
                qt6-wayland weston xvfb xauth x11-xserver-utils xdotool qt6ct qt6-gtk-platformtheme \
                qt6-base-private-dev clang-format libxcb1-dev libwayland-dev libicu-dev
# The search services' tests: dbus-run-session (dbus-bin, with dbus-daemon) gives each a
# session bus of its own, and gdbus (libglib2.0-bin) calls them as a user would.
SEARCH_PACKAGES := dbus-daemon dbus-bin libglib2.0-bin
APT_PACKAGES += $(SEARCH_PACKAGES)
# libFuzzer comes with clang's runtime libraries.
FUZZ_PACKAGES := clang libclang-rt-14-dev

# Only `make bench` needs these: hyperfine times the start-up twins as whole processes,
# GNU time reads their peak RSS, valgrind's callgrind counts their instructions.
BENCH_BUILD := build-bench
BENCH_PACKAGES := hyperfine time valgrind

.PHONY: all deps bench-deps fuzz-deps deps-windows build run test windows test-windows bench \
        fuzz package tables format format-check deps-search-clients test-search-clients \
        deps-screen-reader test-screen-reader

all: build

# Installs those of the packages $(1) that are missing: dpkg-query tells what is there;
# apt runs only for what is missing, and waits for another apt that holds the lock.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    sudo=$$([ "$$(id -u)" -eq 0 ] || echo sudo); \
	    echo "Installing:" $$missing; \
	    $$sudo apt-get -o DPkg::Lock::Timeout=600 update && \
	    DEBIAN_FRONTEND=noninteractive $$sudo apt-get -o DPkg::Lock::Timeout=600 install -y \
	        --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(APT_PACKAGES))

bench-deps: deps
	$(call install_missing,$(BENCH_PACKAGES))

fuzz-deps:
	$(call install_missing,$(FUZZ_PACKAGES))

$(BUILD)/build.ninja: | deps
	cmake --preset default -B $(BUILD)

$(ASAN_BUILD)/build.ninja: | deps
	cmake --preset sanitizers -B $(ASAN_BUILD)

# The fuzzers need only the libraries they fuzz, so the window is left out.
$(FUZZ_BUILD)/build.ninja: | deps fuzz-deps
	cmake --preset fuzz -B $(FUZZ_BUILD)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	./$(BUILD)/app/skyvarna

test: format-check build $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) --parallel $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure --parallel $(JOBS)

# The tracked C++ sources in the layout of .clang-format: `make format-check` names every
# line that differs (and fails), `make format` rewrites them.
FORMATTED_SOURCES = git ls-files -z '*.cpp' '*.h'

format-check: deps
	$(FORMATTED_SOURCES) | xargs -0 clang-format --dry-run --Werror

format: deps
	$(FORMATTED_SOURCES) | xargs -0 clang-format -i

fuzz: deps fuzz-deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) --parallel $(JOBS) --target fuzzers
	fuzz/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The package is built in a folder of its own as Debian builds its packages
# (packaging/build-deb.sh: dpkg-buildflags' hardening, no tests); the presets' builds
# stay the developers'.
PACKAGE_BUILD := build-package

package: deps
	JOBS=$(JOBS) packaging/build-deb.sh . $(PACKAGE_BUILD)

# The generator and the facts check run with Debian's python3, which has Debian's
# unidecode; with the same sources, `git diff data/` shows nothing afterwards.
TABLE_SOURCES ?= ../shared/data
TABLE_PACKAGES := python3 python3-unidecode

tables:
	$(call install_missing,$(TABLE_PACKAGES))
	/usr/bin/python3 -m tools.make_tables $(TABLE_SOURCES) data --readme data/README.md
	/usr/bin/python3 -m tools.facts_check $(TABLE_SOURCES) data/code_table.txt \
	    --readme data/README.md

# Benchmarks in a Release build of their own; prints one table of each figure's ratio to
# its floor.
$(BENCH_BUILD)/build.ninja: | deps
	cmake --preset bench -B $(BENCH_BUILD)

bench: bench-deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) --parallel $(JOBS) --target benchmarks
	bench/run.sh $(BENCH_BUILD)/bench

# The desktop's own search clients, each run headless against the program installed into
# a prefix: GNOME Shell 43 (gnome-shell) searching from its overview, KRunner (from
# plasma-workspace) answering a query. Their packages are large (some 500 with what they
# pull in), so only this target installs them; CI runs it on its own. The same headless
# GNOME Shell (mutter) then makes the lookup window full-screen and back, which weston
# cannot show: mutter takes from a window's new buffer only the parts said to have
# changed. imagemagick compares the shell's pictures of the window.
SEARCH_CLIENT_PACKAGES := gnome-shell plasma-workspace dbus-daemon libglib2.0-bin imagemagick

deps-search-clients:
	$(call install_missing,$(SEARCH_CLIENT_PACKAGES))

test-search-clients: build deps-search-clients
	tests/clients/run-clients.sh $(BUILD)

# A blind user's session, heard through a real screen reader: Orca 43 on a headless
# desktop of its own (Xvfb, a private session bus, the AT-SPI bus of at-spi2-core,
# openbox as the window manager, speech-dispatcher speaking with espeak-ng into ALSA's
# null device), the program typed into with xdotool, and what Orca spoke read from its
# debug log (tests/screen-reader). Orca runs on Debian's python3, with python3-pyatspi;
# xprop tells when openbox has taken the display; unshare (util-linux) gives the session
# a process namespace, where Orca sees no other Orca of the same user.
SCREEN_READER_PACKAGES := orca python3-pyatspi at-spi2-core speech-dispatcher \
                          speech-dispatcher-espeak-ng openbox xvfb x11-utils xdotool \
                          dbus-daemon dbus-bin util-linux

deps-screen-reader:
	$(call install_missing,$(SCREEN_READER_PACKAGES))

test-screen-reader: build deps-screen-reader
	/usr/bin/python3 tests/screen-reader/run-screen-reader.py $(BUILD)

# Windows: the whole program cross-built with mingw-w64 against a Qt that
# cmake/windows/build-qt.sh cross-builds once from Debian's qt6-base source package into
# ~/.cache/skyvarna (reused by every later build on the machine), with googletest built
# from Debian's sources. `make windows` makes the zip and the installer in build/windows;
# `make test-windows` runs every test there under Wine, in a prefix of its own, on an X
# display of Xvfb: core, platform, the windows, and the packages themselves. Debian's
# wine is enough in its 64-bit half.
WINDOWS_BUILD := $(BUILD)/windows
WINDOWS_GTEST := $(abspath $(WINDOWS_BUILD)/googletest)
WINDOWS_TOOLCHAIN := $(CURDIR)/cmake/MinGW64Toolchain.cmake
WINDOWS_QT_PREFIX := $(WINDOWS_BUILD)/qt-prefix.txt
WINE_PREFIX := $(abspath $(BUILD)/wine-prefix)
# qt6-base-dev gives moc, rcc and uic to the cross build, dpkg-dev unpacks Qt's source,
# nsis makes the installer; xvfb and xauth give Wine a display, xdotool types into the
# program's window and xclip reads what it copies; imagemagick takes the window's picture,
# which tesseract-ocr reads back, and icoutils lists the icon's pictures and the exe's
# resources.
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest \
                    qt6-base-dev dpkg-dev fonts-wine nsis xvfb xauth xdotool xclip unzip \
                    python3 imagemagick tesseract-ocr tesseract-ocr-eng icoutils
WINE_ENV := env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=$(WINE_PREFIX) WINEDEBUG=-all

deps-windows:
	@$(MAKE) --no-print-directory deps APT_PACKAGES="$(WINDOWS_PACKAGES)"

$(WINDOWS_GTEST)/lib/cmake/GTest/GTestConfig.cmake: | deps-windows
	cmake -S /usr/src/googletest -B $(WINDOWS_BUILD)/googletest-build -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=$(WINDOWS_TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_INSTALL_PREFIX=$(WINDOWS_GTEST)
	cmake --build $(WINDOWS_BUILD)/googletest-build --parallel $(JOBS) --target install

# Configured every time, which takes seconds: the Qt step is quick once Qt is in the
# cache, and the build follows the prefix that it names.
# A build folder configured against another Qt (its flags changed) is configured afresh:
# CMake keeps the Qt it found first.
windows: deps-windows $(WINDOWS_GTEST)/lib/cmake/GTest/GTestConfig.cmake
	cmake/windows/build-qt.sh $(WINDOWS_QT_PREFIX) $(JOBS)
	grep -qsx "Qt6_DIR:PATH=$$(cat $(WINDOWS_QT_PREFIX))/lib/cmake/Qt6" $(WINDOWS_BUILD)/CMakeCache.txt || \
	    rm -f $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --preset windows -B $(WINDOWS_BUILD) -DSKYVARNA_QT_PREFIX=$$(cat $(WINDOWS_QT_PREFIX)) \
	    -DGTest_DIR=$(WINDOWS_GTEST)/lib/cmake/GTest -DSKYVARNA_WINEPREFIX=$(WINE_PREFIX)
	cmake --build $(WINDOWS_BUILD) --parallel $(JOBS)
	cd $(WINDOWS_BUILD) && cpack

# Mono and Gecko are left out: nothing here needs them, and Wine would ask for them.
$(WINE_PREFIX)/system.reg: | deps-windows
	$(WINE_ENV) WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init </dev/null
	$(WINE_ENV) wineserver -w

# One test at a time: the windows share the display. Wine's own services are started
# first, away from ctest's output: started by a test they would hold its output open,
# and so the test, until they shut down seconds later. Each test has its own time limit
# (two minutes for a case under Wine, more for the package tests, tests/windows), and the
# tests that change a prefix work in a copy of their own. The server stays 30 seconds
# after its last program and is ended with the run, whether the run ends, fails or is
# stopped (TERM, INT), so that nothing of it stays behind.
test-windows: windows $(WINE_PREFIX)/system.reg
	xvfb-run --auto-servernum --server-args="-screen 0 2400x1800x24" sh -c ' \
	    trap "$(WINE_ENV) wineserver -k" EXIT; \
	    trap "exit 143" TERM; \
	    trap "exit 130" INT; \
	    $(WINE_ENV) wineserver -p30 </dev/null >/dev/null 2>&1; \
	    $(WINE_ENV) wine cmd /c exit </dev/null >/dev/null 2>&1; \
	    ctest --test-dir $(WINDOWS_BUILD) --output-on-failure </dev/null'
