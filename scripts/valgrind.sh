#!/usr/bin/env bash
# The Octave tests under valgrind's memcheck, one run on each binding
# (QatoDAQmx.mex, QatoDAQmx.oct); what counts as ours, and what is printed,
# is scripts/valgrind_octave.sh's. Fails when there is any such record.
#   bash scripts/valgrind.sh [test name pattern [exclusion ...]]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
build_in "$ROOT/build" || { echo "valgrind: build failed"; exit 1; }
failed=0
for binding in mex oct; do
    bash "$ROOT/scripts/valgrind_octave.sh" "$ROOT/build" "$binding" "${1:-}" "${@:2}" || failed=1
done
exit "$failed"
