#!/usr/bin/env bash
# Checks tools/check-co-await.sh on its sample: it must fail and report exactly the marked lines.
set -euo pipefail
cd "$(dirname "$0")/.."
sample=tests/data/co-await/sample.txt
if out=$(bash tools/check-co-await.sh "$sample" 2>&1); then
    echo "the check passed a sample full of unsafe forms" >&2
    exit 1
fi
expected=$(grep -n 'reported$' "$sample" | cut -d: -f1 | tr '\n' ' ')
reported=$(printf '%s\n' "$out" | sed -n "s|^$sample:\([0-9]*\):.*|\1|p" | tr '\n' ' ')
if [ "$expected" != "$reported" ]; then
    printf 'expected reports on lines: %s\ngot: %s\n%s\n' "$expected" "$reported" "$out" >&2
    exit 1
fi
echo "co_await check finds every unsafe form of its sample and nothing else"
