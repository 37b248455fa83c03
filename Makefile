# Front door of the build. `make test` installs what is missing, builds and runs
# every test; `make test-sanitize` does the same under ASan and UBSan (a clang
# build that also holds the fuzz programs), `make test-tsan` under
# ThreadSanitizer. `make fuzz` builds the fuzz programs in the sanitizer build
# and runs each for FUZZ_SECONDS (see tests/fuzz/README.md).
#
# Each of them is also split in two for .ci/run, which builds one folder while
# the tests of another run: `build`, `build-sanitize` and `build-tsan` only
# build, `check`, `check-sanitize`, `check-tsan` and `check-fuzz` only run the
# tests (or the fuzz programs) of a folder already built.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= $(SAN_BUILD)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(JOBS)

# Ninja where it is installed: it compiles the libraries' files in parallel
# with the files of the libraries below them. A build folder keeps the
# generator it was first made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja,))
# A new build folder compiles its files in batches (a unity build, see
# cmake/Ardel.cmake), which halves a build from scratch; a folder made by hand
# keeps the setting it was made with (-DARDEL_UNITY, off by default, so that
# an edit recompiles one file). UNITY=OFF makes new folders without it.
UNITY ?= ON
# New build folders also keep only the line tables of the debug information
# (-g1, enough for a backtrace with files and lines), which halves the
# optimised build; LINE_TABLES=OFF keeps full debug information.
LINE_TABLES ?= ON
unity = $(if $(wildcard $(1)/CMakeCache.txt),,-DARDEL_UNITY=$(UNITY) -DARDEL_LINE_TABLES=$(LINE_TABLES))
# LOAD=N starts no new compile step while the machine's load average is above
# N (ninja's -l): a build beside a test run leaves the cores to the tests and
# takes the ones they leave idle.
load-flag = $(if $(LOAD),-- -l $(LOAD))
# SLOTS=FOLDER makes a new build folder's compiles and links wait for one of
# FOLDER's slots (scripts/compile-slot.sh; CI changes their number as the
# tests beside a build end).
slots = $(if $(SLOTS),-DARDEL_COMPILE_SLOTS=$(SLOTS))

.PHONY: deps test build check test-sanitize build-sanitize check-sanitize test-tsan build-tsan check-tsan \
	fuzz check-fuzz bench run service clean format

deps:
	@scripts/install-deps.sh

# Under CI (CI=true, as .ci/run sets it) every build (the optimised one,
# the sanitizer build with its fuzz programs and the ThreadSanitizer build)
# takes every warning of the tree as an error; WERROR=ON asks the same of a
# build by hand.
WERROR ?= $(if $(filter true,$(CI)),ON,)
werror = $(if $(WERROR),-DARDEL_WERROR=$(WERROR),)

build: deps
	cmake -S . -B $(BUILD) $(call generator,$(BUILD)) $(call unity,$(BUILD)) $(werror) $(slots) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) $(load-flag)

# A case's time limit. CI runs these tests beside both sanitizers' test runs,
# where a kept play session of about 70 s alone took 305 s: it gives them
# the sanitizer runs' limit (TEST_TIMEOUT=1200).
TEST_TIMEOUT ?= 300
run-tests = ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout $(TEST_TIMEOUT)

test: build
	$(run-tests)

check:
	$(run-tests)

# The sanitizer build is clang's, with libFuzzer's coverage, so that the fuzz
# programs come from the same build as the sanitizer tests.
san-configure = cmake -S . -B $(1) $(call generator,$(1)) $(call unity,$(1)) $(werror) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=Debug -DARDEL_FUZZ=ON -DARDEL_BENCH=OFF

# The data tools run under the sanitizers too while the build makes the data.
lsan-options = suppressions=$(CURDIR)/tests/lsan-mesa.supp:print_suppressions=0

# CI runs the sanitizer tests beside the other two builds and their tests,
# where a long whole-program case takes several times its time on a quiet
# machine: the same limit as the ThreadSanitizer tests'.
run-sanitize = ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=$(lsan-options) \
	  ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure --timeout 1200

test-sanitize: build-sanitize
	$(run-sanitize)

build-sanitize: deps
	$(call san-configure,$(SAN_BUILD))
	LSAN_OPTIONS=$(lsan-options) cmake --build $(SAN_BUILD) -j $(JOBS) $(load-flag)

check-sanitize:
	$(run-sanitize)

# Mesa's software GL driver (llvmpipe) and fontconfig run threads of their
# own: their races are suppressed in tests/tsan-mesa.supp, never this
# project's. The build runs the data tools under TSan too. The replayed road
# takes about five minutes under TSan on a quiet machine, and CI runs it beside
# the sanitizer build, so its limit is twice the others'.
# The C library's calls the driver makes (its copies of every vertex and
# picture handed to it) are not checked for races: only the calls made from
# this project's instrumented code are (ignore_noninstrumented_modules). With
# each such copy checked, a third of a whole-program case went to checking
# the driver's copies and to the page faults of the shadow memory they touched
# (the town meeting's road test: 175 s on one core, 111 s without).
run-tsan = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$(CURDIR)/tests/tsan-mesa.supp" \
	  ctest --test-dir $(TSAN_BUILD) -j $(JOBS) --output-on-failure --timeout 1200

test-tsan: build-tsan
	$(run-tsan)

build-tsan: deps
	cmake -S . -B $(TSAN_BUILD) $(call generator,$(TSAN_BUILD)) $(call unity,$(TSAN_BUILD)) $(werror) $(slots) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARDEL_TSAN=ON -DARDEL_BENCH=OFF
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan-mesa.supp" cmake --build $(TSAN_BUILD) -j $(JOBS) $(load-flag)

check-tsan:
	$(run-tsan)

run-fuzz = scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

fuzz: deps
	$(call san-configure,$(FUZZ_BUILD))
	LSAN_OPTIONS=$(lsan-options) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets $(load-flag)
	$(run-fuzz)

check-fuzz:
	$(run-fuzz)

bench: build
	$(BUILD)/bench/ardel_bench

run: build
	$(BUILD)/program/island

# The online service on this machine, in the foreground until Ctrl-C: on
# 127.0.0.1:SERVICE_PORT, its state in SERVICE_DIR/state.sqlite. The game
# reaches it with ARDEL_SERVICE_URL=http://127.0.0.1:8431/island/ (see the
# README).
SERVICE_PORT ?= 8431
SERVICE_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/island-service
service: build
	$(BUILD)/tests/ardel-online-standin serve "$(SERVICE_DIR)" $(SERVICE_PORT)

# Puts every C++ file in the tree's one format (.clang-format); the test
# `format` fails on a file out of it.
format: deps
	python3 scripts/format.py

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
