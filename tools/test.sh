#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: the normal build, then the sanitizer build
# (address and undefined behaviour), then the fuzzers; the content folder is validated after the first build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
# Style first: a source that clang-format would change fails the run.
bash tools/check-format.sh
# Each engine folder only includes the folders below it.
bash tools/check-layers.sh

JOBS=${JOBS:-$(nproc)}
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j"$JOBS"
    ctest --test-dir "$dir" --output-on-failure -j"$JOBS" --timeout 600
}

run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The optimised executable the play command builds must build too.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j"$JOBS" --target cooking-game
# Broken level content fails the run like a failing test: every scene, template and asset must load.
./build/test/cooking-game --validate --content content
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
bash tools/fuzz.sh 20
if [ -x tools/extra-checks.sh ]; then tools/extra-checks.sh; fi
echo "all test suites passed"
