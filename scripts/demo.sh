#!/usr/bin/env bash
# Builds the extension with the simulated driver and runs the examples in
# GNU Octave: the device list and a network reservation, then the
# synchronised output-and-input pair looped back on Dev1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
mkdir -p "$ROOT/build"
build_in "$ROOT/build"
for example in devices_demo loopback_demo; do
    [ -f "$ROOT/examples/$example.m" ] || continue
    echo "== examples/$example.m"
    octave-cli --norc --quiet --no-window-system \
        --eval "addpath('$ROOT/build'); run('$ROOT/examples/$example.m');" 2> >(grep -v "ignoring const execution_exception" >&2)
done
