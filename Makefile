# The two commands of the README:
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and runs every test,
#              then the windowless tests again under AddressSanitizer and UBSan
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-sanitize

.PHONY: setup build run test test-main test-sanitize clean

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/korvane ]; then cd examples && ../$(BUILD)/korvane; \
	else echo "The program's window is not built yet."; exit 1; fi

test-main: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVANE_WINDOWLESS_ONLY=ON -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

test: test-main test-sanitize

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
