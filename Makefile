# The front door. Each target first installs what a fresh Debian 12 machine lacks.
PROGRAM := build/default/app/fraction-quiz

.PHONY: deps build test run test-asan test-logic format clean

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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
