# The two commands of the README:
#   make run   installs what is missing, builds the program and its tools
#              (not the test suite) and starts the program
#   make test  installs what is missing, builds and runs every test, runs
#              them all again as on a network file system, then the windowless
#              tests again under AddressSanitizer and UBSan, and checks that the
#              tests left the tracked tree as it was
# Besides them, `make test-repeat` runs the tests that start another process
# or send a signal 20 times over (not part of `make test`).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-sanitize
# The program's start-up folder for `make run`: the lists, results and inputs
# saved there stay out of the checkout, and the tracked examples are never
# overwritten (copies are made only where missing).
WORK ?= $(BUILD)/work
# What git sees of the tree; empty outside a checkout.
TREE_STATE = (git status --porcelain --untracked-files=all 2>/dev/null || true)
BUILD_OPTIONS = -DCMAKE_BUILD_TYPE=Release -DKORVANE_WERROR=ON
SANITIZE_OPTIONS = -DCMAKE_BUILD_TYPE=Debug -DKORVANE_WINDOWLESS_ONLY=ON -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON
# Configures the folder $(1) with the Ninja generator and the options $(2),
# but only when it needs it: once configured, ninja re-runs cmake by itself
# when a CMakeLists.txt changes, so a build with nothing to do starts at once.
# The options used are kept in the folder (.configured-with); other options
# configure it again. A CMake folder without a Ninja cache (one of another
# generator, as an older checkout's `build/` is, one whose cache is gone, or
# one of another source tree) is emptied first, since CMake cannot switch
# generators in place; the program's start-up folder (WORK) in it is kept.
define CONFIGURE
@if [ -f $(1)/build.ninja ] && grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt 2>/dev/null \
   && grep -qxF 'CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)' $(1)/CMakeCache.txt; then \
  if [ "$$(cat $(1)/.configured-with 2>/dev/null)" = "$(strip $(2))" ]; then exit 0; fi; \
else \
  if [ -f $(1)/CMakeCache.txt ] || [ -d $(1)/CMakeFiles ]; then \
    find $(1) -mindepth 1 -maxdepth 1 ! -name '$(notdir $(WORK))' -exec rm -rf {} +; \
  fi; \
fi; \
rm -f $(1)/.configured-with; \
echo "cmake -G Ninja -S . -B $(1) $(strip $(2))"; \
cmake -G Ninja -S . -B $(1) $(2) && echo "$(strip $(2))" > $(1)/.configured-with
endef
# What `make run` builds: the program and the windowless tools.
PROGRAM_TARGETS = korvane korvane-run korvane-group korvane-graph

.PHONY: setup build build-program run test test-main test-network test-sanitize test-repeat clean

setup:
	bash scripts/setup.sh

build: setup
	$(call CONFIGURE,$(BUILD),$(BUILD_OPTIONS))
	ninja -C $(BUILD) -j $(JOBS)

build-program: setup
	$(call CONFIGURE,$(BUILD),$(BUILD_OPTIONS))
	ninja -C $(BUILD) -j $(JOBS) $(PROGRAM_TARGETS)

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

# Every test once more with the locks of a network file system, as another
# machine sees them: a preloaded flock refuses an exclusive lock on a regular
# file not open for writing, and grants a lock on a folder that excludes
# nothing. The locks the program takes (its temporary files', to tell a live
# writer's from a dead one's) must hold there too. As on an NFS client,
# renameat2 refuses its flags (RENAME_NOREPLACE).
test-network: build
	cd $(BUILD) && LD_PRELOAD=$(abspath $(BUILD))/tests/libkorvane_lock_shim.so KORVANE_SHIM_FLOCK=nfs \
	  KORVANE_SHIM_RENAME_FLAGS=einval QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	$(call CONFIGURE,$(ASAN_BUILD),$(SANITIZE_OPTIONS))
	ninja -C $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The tests write only into temporary folders: a file they leave in the
# checkout, or a tracked file they change, fails the run.
test:
	@before=$$(mktemp); $(TREE_STATE) > "$$before"; \
	if ! $(MAKE) --no-print-directory test-main test-network test-sanitize; then rm -f "$$before"; exit 1; fi; \
	if $(TREE_STATE) | diff -u "$$before" - >&2; then rm -f "$$before"; \
	else rm -f "$$before"; echo "make test changed the checkout (git status above)." >&2; exit 1; fi

# The tests that start another process or send a signal (label `process`,
# see tests/CMakeLists.txt), each run 20 times over or until it fails.
test-repeat: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -L process --repeat until-fail:20 -j $(JOBS) --output-on-failure

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
