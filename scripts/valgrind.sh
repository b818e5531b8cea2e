#!/usr/bin/env bash
# The Octave tests under valgrind's memcheck, one run on each binding
# (QatoDAQmx.mex, QatoDAQmx.oct). Octave's own reports are not counted: an
# error or leak record counts only when a frame of its stacks lies in the
# extension (src/, QatoDAQmx.mex, QatoDAQmx.oct) or in the simulated driver
# (sim/, libdaqmx_sim.so, simctl.mex). Prints those records and a summary
# line per binding, and fails when there is any.
#   bash scripts/valgrind.sh [test name pattern]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
pattern="${1:-}"
build_in "$ROOT/build" || { echo "valgrind: build failed"; exit 1; }
failed=0
for binding in mex oct; do
log="$ROOT/build/valgrind-$binding.log"
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect --error-limit=no \
    --num-callers=40 --fullpath-after= --log-file="$log" \
    octave-cli --no-gui --norc --quiet --no-window-system \
    --eval "addpath('$ROOT/tests/octave'); run_tests('$ROOT/build', '$pattern', '$binding')"
tests_status=$?
awk -v root="$ROOT" -v tests_status="$tests_status" -v binding="$binding" '
    function flush() {
        if (record != "" && kind && ours) { printf "%s\n", record; counted++ }
        if (record != "" && kind) { all++ }
        record = ""; kind = 0; ours = 0
    }
    {
        line = $0
        sub(/^==[0-9]+== ?/, "", line)
        if (line == "") { flush(); next }
        if (record == "" && line ~ /^(Invalid|Conditional jump|Use of uninitialised|Syscall param|Mismatched|Source and destination overlap|Argument .* of function|[0-9,]+ (\([0-9,]+ direct, [0-9,]+ indirect\) )?bytes in [0-9,]+ blocks are (definitely|indirectly) lost)/) {
            kind = 1
        }
        if (index(line, root "/src/") || index(line, root "/sim/") || index(line, "QatoDAQmx.mex") || index(line, "QatoDAQmx.oct") ||
            index(line, "libdaqmx_sim") || index(line, "simctl.mex")) {
            ours = 1
        }
        record = record "    " line "\n"
    }
    END {
        flush()
        summary = ""
        while ((getline l < FILENAME) > 0) { if (l ~ /ERROR SUMMARY/) { summary = l } }
        sub(/^==[0-9]+== /, "", summary)
        printf "valgrind (the %s binding): %d errors in the extension and the simulated driver (%d error and leak records in all, the rest Octave'"'"'s own; memcheck: %s)\n", binding, counted, all, summary
        exit (counted > 0 || tests_status != 0)
    }' "$log" || failed=1
done
exit "$failed"
