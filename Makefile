# The front door. Each target first installs what a fresh Debian 12 machine lacks.
PROGRAM := build/default/app/fraction-quiz

.PHONY: deps build test run test-asan test-logic fuzz bench package format clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

test: build
	ctest --preset default

run: build
	$(PROGRAM)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test-logic: deps
	cmake --preset logic
	cmake --build --preset logic
	ctest --preset logic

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
	bench/run-bench.sh build/release

# The Debian package, from the Release build, in build/release.
package: deps
	cmake --preset release
	cmake --build --preset release
	cd build/release && cpack

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
