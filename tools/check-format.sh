#!/usr/bin/env bash
# Fails when a C++ source in the tree is not formatted as .clang-format says.
# Run `bash tools/check-format.sh --fix` to format every file in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find app engine game tests bench fuzz tools -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "formatting check failed: run 'bash tools/check-format.sh --fix'" >&2
    exit 1
fi
echo "formatting check passed (${#files[@]} files)"
