# The two commands of the README:
#   make run   installs what is missing, builds the program and its tools
#              (not the test suite) and starts the program
#   make test  installs what is missing, builds and runs every test, runs
#              them all again as on a network file system, then the windowless
#              tests again under AddressSanitizer and UBSan, and checks that the
#              tests left the tracked tree as it was
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-sanitize
# The program's start-up folder for `make run`: the lists, results and inputs
# saved there stay out of the checkout, and the tracked examples are never
# overwritten (copies are made only where missing).
WORK ?= $(BUILD)/work
# What git sees of the tree; empty outside a checkout.
TREE_STATE = (git status --porcelain --untracked-files=all 2>/dev/null || true)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON
# What `make run` builds: the program and the windowless tools.
PROGRAM_TARGETS = korvane korvane-run korvane-group korvane-graph

.PHONY: setup build build-program run test test-main test-network test-sanitize clean

setup:
	bash scripts/setup.sh

build: setup
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

build-program: setup
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM_TARGETS)

# The window needs a display. Without one (and without a Qt platform chosen
# by hand) Qt would abort at start-up; say how to start it there instead,
# before anything is installed or built.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: this machine has no display (neither DISPLAY nor WAYLAND_DISPLAY is set), and the program's window needs one." >&2; \
	  echo "Start it on a virtual display instead: run 'make setup' (it installs xvfb-run), then 'xvfb-run -a make run'." >&2; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory build-program
	@if [ ! -x $(BUILD)/korvane ]; then echo "The program's window is not built yet."; exit 1; fi
	@mkdir -p $(WORK)
	@for f in examples/*.inp; do [ -e "$(WORK)/$${f##*/}" ] || cp "$$f" "$(WORK)/"; done
	cd $(WORK) && $(abspath $(BUILD))/korvane

test-main: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test once more with the locks of a network file system: a preloaded
# flock that refuses an exclusive lock on a descriptor not open for writing,
# as NFS does.
test-network: build
	cd $(BUILD) && LD_PRELOAD=$(abspath $(BUILD))/tests/libkorvane_lock_shim.so KORVANE_SHIM_FLOCK=nfs \
	  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKORVANE_WINDOWLESS_ONLY=ON -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The tests write only into temporary folders: a file they leave in the
# checkout, or a tracked file they change, fails the run.
test:
	@before=$$(mktemp); $(TREE_STATE) > "$$before"; \
	if ! $(MAKE) --no-print-directory test-main test-network test-sanitize; then rm -f "$$before"; exit 1; fi; \
	if $(TREE_STATE) | diff -u "$$before" - >&2; then rm -f "$$before"; \
	else rm -f "$$before"; echo "make test changed the checkout (git status above)." >&2; exit 1; fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
