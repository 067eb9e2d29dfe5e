# The front door. Each target first installs what a fresh Debian 12 machine
# lacks; on one that has no make yet, scripts/bootstrap.sh TARGET installs it.
PROGRAM := build/default/app/fraction-quiz
VERSION := $(shell awk '/^project/ { for (i = 1; i < NF; i++) if ($$i == "VERSION") print $$(i + 1) }' CMakeLists.txt)

.PHONY: deps display build test run test-asan test-logic fuzz bench package dist format check-format clean
.PHONY: windows test-windows

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

# Every test: the desktop program's (the real window too, under Xvfb), the
# Windows program's under Wine and the web page's in headless browsers.
test: build windows web
	ctest --preset default
	ctest --preset windows
	ctest --preset web

# Without a display to open the window on, nothing is installed or built.
run: display
	@$(MAKE) --no-print-directory build
	$(PROGRAM)

display:
	@./scripts/check-display.sh

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test-logic: deps
	cmake --preset logic
	cmake --build --preset logic
	ctest --preset logic

# The program for Windows, built with mingw-w64, in build/windows/package:
# the exe, a portable zip and an MSI.
windows: deps
	cmake --preset windows
	cmake --build --preset windows

# Every test of the Windows build, under Wine.
test-windows: windows
	ctest --preset windows

# The web page, built with Emscripten, in build/web/package: index.html,
# its style, the script with the WebAssembly inside, the font and its
# licence, and a zip of them.
.PHONY: web
web: deps
	cmake --preset web
	cmake --build --preset web

# Every test of the web build in headless Chromium, and the real page in
# Chromium and Firefox ESR: the driver is installed first, with npm ci from
# tests/web's lockfile into build/web/driver.
.PHONY: test-web
test-web: web
	ctest --preset web

# The full soak, ten thousand tests in one window, on Qt, under Wine (about
# three quarters of an hour there) and in Chromium (about twelve minutes);
# the suites under Wine and in the browser run a thousand.
.PHONY: soak
soak: build windows web
	SOAK_TESTS=10000 ctest --preset default -R '^Soak\.'
	SOAK_TESTS=10000 ctest --preset windows -R '^soak_tests$$'
	SOAK_TESTS=10000 ctest --preset web -R '^soak_tests$$'

# Draws the window's golden pictures anew into tests/window/qt/goldens; look
# at each before committing it.
.PHONY: goldens
goldens: build
	cmake --build --preset default --target goldens

FUZZ_SECONDS ?= 60
FUZZERS := FuzzTextToInt:text FuzzCheckAnswer:check

# Each fuzzer runs FUZZ_SECONDS from the seed corpus in the repository; what it
# finds new goes to build/fuzz/corpus, never into the repository.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	@for entry in $(FUZZERS); do \
	    fuzzer=$${entry%%:*}; corpus=$${entry##*:}; \
	    mkdir -p build/fuzz/corpus/$$corpus; \
	    echo "== $$fuzzer, $(FUZZ_SECONDS) s"; \
	    build/fuzz/tests/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=1 \
	        build/fuzz/corpus/$$corpus tests/fuzz/corpus/$$corpus 2>build/fuzz/$$fuzzer.log \
	        || { tail -n 60 build/fuzz/$$fuzzer.log; exit 1; }; \
	    grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units|Done [0-9]+ runs' build/fuzz/$$fuzzer.log; \
	done

bench: deps
	cmake --preset release
	cmake --build --preset release
	cmake --preset windows
	cmake --build --preset windows
	cmake --preset web
	cmake --build --preset web
	bench/run-bench.sh build/release 41 build/windows build/web

# The Debian package, made by dpkg-buildpackage from a copy of the sources,
# in build/package.
package: deps
	./scripts/build-package.sh build/package

# The sources of HEAD as a tarball, for a machine that has no git.
dist: deps
	mkdir -p build
	git archive --prefix=fraction-quiz-$(VERSION)/ -o build/fraction-quiz-$(VERSION).tar.gz HEAD
	@echo build/fraction-quiz-$(VERSION).tar.gz

format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any tracked C++ source that `make format` would change. It needs
# only git and clang-format, so it can come first.
check-format:
	./scripts/install-deps.sh git clang-format
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
