#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short bounded time.
# Usage: tools/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
DIR=build/fuzz
CXX=clang++ cmake -S . -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_FUZZERS=ON \
    -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$DIR" -j"${JOBS:-$(nproc)}"
shopt -s nullglob
# Besides its own seeds in fuzz/seeds/NAME, a fuzzer of a content loader starts from the game's files.
declare -A CONTENT_SEEDS=(
    [scene_loader_fuzz]=content/scenes
    [template_fuzz]=content/templates
    [animator_fuzz]=content/animations
    [config_asset_fuzz]=content/config
    [material_fuzz]=content/materials
    [remote_config_fuzz]=content/config
)
# Inputs too big to keep in the repository, written at each run: a remote configuration nested 100,000
# deep (a value that deep once crashed every start). A fuzzer given such seeds may grow its inputs to
# their size (libFuzzer's default limit is 4 KiB, far too short for such nesting).
GENERATED="$DIR/generated-seeds"
mkdir -p "$GENERATED/remote_config_fuzz"
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
{
    printf '{"InterstitialType": "BeforeFinalDish", "LevelsOrderJson": '
    repeat '[' 100000
    repeat ']' 100000
    printf '}'
} > "$GENERATED/remote_config_fuzz/nested_100000_deep.json"
declare -A MAX_LEN=(
    [remote_config_fuzz]=262144
)
for src in fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    corpus="$DIR/corpus/$name"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/$name"
    [ -d "$seeds" ] || seeds=""
    seeds="$seeds ${CONTENT_SEEDS[$name]:-}"
    [ -d "$GENERATED/$name" ] && seeds="$seeds $GENERATED/$name"
    limits=()
    [ -n "${MAX_LEN[$name]:-}" ] && limits=(-max_len="${MAX_LEN[$name]}")
    echo "fuzzing $name for ${SECONDS_EACH}s"
    "$DIR/$name" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -print_final_stats=0 "${limits[@]}" \
        "$corpus" $seeds > "$DIR/$name.log" 2>&1 || { tail -50 "$DIR/$name.log"; exit 1; }
done
echo "fuzzers ran clean"
