#!/usr/bin/env bash
# Fails when an engine folder includes a folder above it. The engine is built in layers, lowest first;
# a folder may include its own headers and those of the folders before it in LAYERS, never one after it.
# A new engine folder must be given its place here (docs/architecture.md explains the order).
set -euo pipefail
cd "$(dirname "$0")/.."
LAYERS=(core di objects tasks tweens scene pool sdk device render physics anim audio input ui platform)

declare -A rank
for i in "${!LAYERS[@]}"; do rank[${LAYERS[$i]}]=$i; done

status=0
for dir in engine/*/; do
    folder=$(basename "$dir")
    if [ -z "${rank[$folder]+set}" ]; then
        echo "engine/$folder is not in the layer order of tools/check-layers.sh" >&2
        status=1
        continue
    fi
    while IFS=: read -r file line used; do
        if [ -z "${rank[$used]+set}" ] || [ "${rank[$used]}" -gt "${rank[$folder]}" ]; then
            echo "$file:$line: engine/$folder includes engine/$used, which is above it" >&2
            status=1
        fi
    done < <(grep -rnoE '^#include "engine/[a-z0-9_]+/' "$dir" | sed -E 's|^([^:]+):([0-9]+):#include "engine/([a-z0-9_]+)/$|\1:\2:\3|')
done
if [ $status -ne 0 ]; then
    echo "layer check failed: order (lowest first) is ${LAYERS[*]}" >&2
    exit 1
fi
echo "layer check passed"
