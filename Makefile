# make        build build/lintaro, laid out from a profile of the corpus
# make demo   build it and run it on the programs in examples/
# make check  normal and sanitizer builds with -Werror, each running the whole suite
# make bench  run the benchmarks
# make install  install the program and its manual page under PREFIX

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX ?= /usr/local
# The program to install; a test installs its own build without rebuilding.
BIN ?= build/lintaro

# The release builds are optimized from a profile of an instrumented build
# run on the corpus; the profile is made again whenever that build changes.
PROFILE_DIR := $(CURDIR)/build-profile/data
PROFILE_ARGS = -DLINTARO_PROFILE=use -DLINTARO_PROFILE_DIR=$(PROFILE_DIR)

.PHONY: all deps profile demo check bench clean install

all: profile
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $(PROFILE_ARGS) $(CMAKE_ARGS) >/dev/null
	cmake --build build -j $(JOBS)

profile:
	@bash scripts/setup-deps --quiet-if-present
	cmake -S . -B build-profile -DCMAKE_BUILD_TYPE=Release -DLINTARO_PROFILE=generate \
	  -DLINTARO_PROFILE_DIR=$(PROFILE_DIR) $(CMAKE_ARGS) >/dev/null
	cmake --build build-profile -j $(JOBS) --target lintaro
	@if [ ! -e $(PROFILE_DIR)/trained ] || [ build-profile/lintaro -nt $(PROFILE_DIR)/trained ]; then \
	  echo "Training the profile on the corpus"; \
	  bash scripts/train-profile build-profile/lintaro $(PROFILE_DIR) && touch $(PROFILE_DIR)/trained; \
	fi

deps:
	bash scripts/setup-deps

demo: all
	@for f in examples/*.f; do \
	  echo "==== build/lintaro -f77 $$f"; \
	  build/lintaro -f77 $$f; \
	done
	@echo "==== build/lintaro examples/program/main.f examples/program/solve.f"
	@build/lintaro examples/program/main.f examples/program/solve.f

check: profile
	cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Release -DLINTARO_WERROR=ON $(PROFILE_ARGS) $(CMAKE_ARGS) >/dev/null
	cmake --build build-check -j $(JOBS)
	cd build-check && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLINTARO_WERROR=ON -DLINTARO_SANITIZE=ON $(CMAKE_ARGS) >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

bench: all
	bash bench/run

install: $(if $(filter build/lintaro,$(BIN)),all)
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -m 755 $(BIN) $(DESTDIR)$(PREFIX)/bin/lintaro
	install -m 644 doc/lintaro.1 $(DESTDIR)$(PREFIX)/share/man/man1/lintaro.1

clean:
	rm -rf build build-check build-asan build-profile
