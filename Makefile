# Quick start: `make run` starts the program, `make test` runs every test headless.
# Both first install the Debian packages that are missing, then configure and build.

BUILD := build
JOBS := $(shell nproc)
APT_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libglib2.0-dev \
                libgtest-dev libgmock-dev libbenchmark-dev fonts-wine

.PHONY: all deps build run test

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
