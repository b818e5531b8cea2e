#!/usr/bin/env bash
# The Octave tests under valgrind's memcheck, one run on each binding
# (QatoDAQmx.mex, QatoDAQmx.oct); what counts as ours, and what is printed,
# is scripts/valgrind_octave.sh's. Fails when there is any such record.
#   bash scripts/valgrind.sh [test name pattern [exclusion ...]]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
build_in "$ROOT/build" || { echo "valgrind: build failed"; exit 1; }
# With no pattern given: every case but the TDMS reader's two, which run
# readTDMS.m alone, interpreted by Octave, with nothing of the extension's
# or the simulation's that the logging cases before them do not run.
# Memcheck has nothing of ours to watch there, and the cut and garbled
# files' case alone took 350 s of the stage's 12 minutes on 2 cores.
# An empty pattern runs every case, the reader's too.
if [ $# -eq 0 ]; then
    set -- "" "test_logging/reader_"
fi
# Both bindings at once where there are two jobs to run them, as ctest runs
# their suites side by side; each prints when both have ended, in order.
failed=0
declare -A running
for binding in mex oct; do
    if [ "$JOBS" -gt 1 ]; then
        bash "$ROOT/scripts/valgrind_octave.sh" "$ROOT/build" "$binding" "${1:-}" "${@:2}" \
            >"$ROOT/build/valgrind-$binding.out" 2>&1 &
        running[$binding]=$!
    else
        bash "$ROOT/scripts/valgrind_octave.sh" "$ROOT/build" "$binding" "${1:-}" "${@:2}" || failed=1
    fi
done
for binding in "${!running[@]}"; do
    wait "${running[$binding]}" || failed=1
done
for binding in mex oct; do
    [ -n "${running[$binding]:-}" ] && cat "$ROOT/build/valgrind-$binding.out"
done
exit "$failed"
