# Quick start: `make run` starts the program, `make test` runs every test headless.
# Both first install the Debian packages that are missing, then configure and build.

BUILD := build
JOBS := $(shell nproc)
APT_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libglib2.0-dev \
                libgtest-dev libgmock-dev libbenchmark-dev fonts-wine

# Only `make bench` needs these: hyperfine times the start-up twins as whole processes,
# GNU time reads their peak RSS.
BENCH_BUILD := build-bench
BENCH_PACKAGES := hyperfine time

.PHONY: all deps bench-deps build run test bench

all: build

# Installs those of the packages $(1) that are missing: dpkg-query tells what is there;
# apt runs only for what is missing.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    sudo=$$([ "$$(id -u)" -eq 0 ] || echo sudo); \
	    echo "Installing:" $$missing; \
	    $$sudo apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(APT_PACKAGES))

bench-deps: deps
	$(call install_missing,$(BENCH_PACKAGES))

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	./$(BUILD)/ui/skyvarna

test: build
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

# Benchmarks in a Release build of their own; prints each figure's ratio to its floor.
$(BENCH_BUILD)/build.ninja: | deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYVARNA_BUILD_BENCH=ON

bench: bench-deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) --parallel $(JOBS)
	$(BENCH_BUILD)/bench/search_bench
