# Quick start: `make run` starts the program, `make test` runs every test headless.
# Both first install the Debian packages that are missing, then configure and build.

BUILD := build
JOBS := $(shell nproc)
APT_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libglib2.0-dev \
                libgtest-dev libgmock-dev libbenchmark-dev fonts-wine

.PHONY: all deps build run test deps-windows test-windows

all: build

# dpkg-query tells what is there; apt runs only for what is missing.
deps:
	@missing=$$(for p in $(APT_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    sudo=$$([ "$$(id -u)" -eq 0 ] || echo sudo); \
	    echo "Installing:" $$missing; \
	    $$sudo apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	./$(BUILD)/ui/skyvarna

test: build
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

# Windows: core and platform cross-built with mingw-w64, with googletest built from
# Debian's sources, and their tests run under Wine in a prefix of their own, without a
# display. Debian's wine is enough in its 64-bit half.
WINDOWS_BUILD := $(BUILD)/windows
WINDOWS_GTEST := $(abspath $(WINDOWS_BUILD)/googletest)
WINDOWS_TOOLCHAIN := $(CURDIR)/cmake/MinGW64Toolchain.cmake
WINE_PREFIX := $(abspath $(BUILD)/wine-prefix)
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64 wine wine64 googletest
WINE_ENV := env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=$(WINE_PREFIX) WINEDEBUG=-all

deps-windows:
	@$(MAKE) --no-print-directory deps APT_PACKAGES="$(WINDOWS_PACKAGES)"

$(WINDOWS_GTEST)/lib/cmake/GTest/GTestConfig.cmake: | deps-windows
	cmake -S /usr/src/googletest -B $(WINDOWS_BUILD)/googletest-build -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=$(WINDOWS_TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_INSTALL_PREFIX=$(WINDOWS_GTEST)
	cmake --build $(WINDOWS_BUILD)/googletest-build --parallel $(JOBS) --target install

$(WINDOWS_BUILD)/build.ninja: $(WINDOWS_GTEST)/lib/cmake/GTest/GTestConfig.cmake
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=$(WINDOWS_TOOLCHAIN) \
	    -DSKYVARNA_BUILD_UI=OFF -DGTest_DIR=$(WINDOWS_GTEST)/lib/cmake/GTest \
	    -DSKYVARNA_WINEPREFIX=$(WINE_PREFIX)

# Mono and Gecko are left out: nothing here needs them, and Wine would ask for them.
$(WINE_PREFIX)/system.reg: | deps-windows
	$(WINE_ENV) WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init </dev/null
	$(WINE_ENV) wineserver -w

# One test at a time: the registry tests share the prefix's HTML association. Wine's
# own services are started first, away from ctest's output: started by a test they
# would hold its output open, and so the test, until they shut down seconds later. The
# server is ended with the run, so that nothing of it stays behind; a hung Wine fails
# its test after two minutes.
test-windows: deps-windows $(WINDOWS_BUILD)/build.ninja $(WINE_PREFIX)/system.reg
	cmake --build $(WINDOWS_BUILD) --parallel $(JOBS) --target platform_tests recording_browser
	$(WINE_ENV) wineserver -p </dev/null >/dev/null 2>&1; \
	trap '$(WINE_ENV) wineserver -k' EXIT; \
	$(WINE_ENV) wine cmd /c exit </dev/null >/dev/null 2>&1; \
	ctest --test-dir $(WINDOWS_BUILD)/tests/platform --output-on-failure --timeout 120 </dev/null
