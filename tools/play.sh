#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Extra arguments go to the game
# (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target cooking-game
exec ./build/release/cooking-game "$@"
