# make run   install what is missing, build, and start Huddle on the demo league
# make test  install what is missing, build once with ASan+UBSan, run every test there

SHELL := /bin/bash
ROOT := $(abspath .)
JOBS ?= $(shell nproc)

export CCACHE_BASEDIR := $(ROOT)
export CCACHE_NOHASHDIR := 1
# The precompiled headers (cmake/build_speed.cmake) hit the compiler cache only with this.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export XDG_RUNTIME_DIR := $(shell d=$${TMPDIR:-/tmp}/huddle-runtime-$$(id -u); mkdir -p $$d && chmod 700 $$d && echo $$d)

DEBUG_DIR := build/debug
ASAN_DIR  := build/asan

.PHONY: all deps run test build-debug build-asan bench clean

all: build-debug

deps:
	@scripts/install-deps.sh

$(DEBUG_DIR)/build.ninja: CMakeLists.txt
	cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug

$(ASAN_DIR)/build.ninja: CMakeLists.txt
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHUDDLE_SANITIZE=ON -DHUDDLE_BUILD_BENCH=OFF

build-debug: deps $(DEBUG_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS)

build-asan: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)

run: deps $(DEBUG_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS) --target huddle
	$(DEBUG_DIR)/huddle

# The tests build and run once, in the sanitizer tree: a plain Debug tree would only repeat them.
test: build-asan
	cd $(ASAN_DIR) && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The benchmarks run the Release build optimised across files and by a profile of the program's own
# headless games (scripts/train-profile.sh: demo-league games, not the benchmarks), counted by a tree
# built to count.
PROFILE_GEN  := build/profile-gen
PROFILE_DATA := $(ROOT)/build/profile-data
BENCH_DIR    := build/bench
RELEASE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Release -DHUDDLE_BUILD_UI=OFF -DHUDDLE_PROFILE_DATA=$(PROFILE_DATA)

bench: deps
	cmake -S . -B $(PROFILE_GEN) $(RELEASE_FLAGS) -DHUDDLE_PROFILE=generate -DHUDDLE_BUILD_BENCH=OFF
	cmake --build $(PROFILE_GEN) -j $(JOBS) --target simulate_games make_demo_league
	scripts/train-profile.sh $(PROFILE_GEN) $(PROFILE_DATA)
	cmake -S . -B $(BENCH_DIR) $(RELEASE_FLAGS) -DHUDDLE_PROFILE=use -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target huddle_bench
	$(BENCH_DIR)/bench/huddle_bench

clean:
	rm -rf build
