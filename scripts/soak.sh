#!/usr/bin/env bash
# The soak: many acquisition and generation cycles in Octave on the
# simulated driver, failing if resident memory grows after the warm-up.
#   bash scripts/soak.sh [cycles]     (default 100000)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
cycles="${1:-100000}"
build_in "$ROOT/build" || { echo "soak: build failed"; exit 1; }
octave-cli --no-gui --norc --quiet --no-window-system \
    --eval "addpath('$ROOT/tests/soak'); soak('$ROOT/build', $cycles)"
