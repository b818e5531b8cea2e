#!/usr/bin/env bash
# The Octave tests of one binding under valgrind's memcheck, on a build
# already made: run by scripts/valgrind.sh for the whole suite and by ctest
# (octave_native_leak_check) for the fault sweep, which takes every command
# through its normal path and each of its error paths.
# Octave's own reports are not counted: an error or leak record counts only
# when a frame of its stacks lies in the extension (src/, QatoDAQmx.mex,
# QatoDAQmx.oct) or in the simulated driver (sim/, libdaqmx_sim.so,
# simctl.mex). Octave unloads the .oct and the .mex files, and with them the
# simulated driver's library, before the leak check: --keep-debuginfo=yes
# keeps their symbols, or their frames would show as ??? and no leak of
# theirs would be counted. Prints those records and a summary line, and fails
# when there is any, or when the tests fail.
#   bash scripts/valgrind_octave.sh BUILD_DIR mex|oct [test name pattern [exclusion ...]]
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"
binding="$2"
pattern="${3:-}"
shift $(($# < 3 ? $# : 3))
exclusions=""
for exclusion in "$@"; do
    exclusions="$exclusions${exclusions:+, }'$exclusion'"
done
log="$build/valgrind-$binding${pattern:+-${pattern//[^A-Za-z0-9_]/}}.log"
# A case under memcheck takes 30 to 100 times as long as without; the tests
# run unpaced unless the caller asks otherwise.
QATODAQMX_CASE_TIMEOUT="${QATODAQMX_CASE_TIMEOUT:-3600}" QATODAQMX_SIM_REALTIME="${QATODAQMX_SIM_REALTIME:-0}" \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect --error-limit=no \
    --num-callers=40 --fullpath-after= --keep-debuginfo=yes --log-file="$log" \
    octave-cli --no-gui --norc --quiet --no-window-system \
    --eval "addpath('$ROOT/tests/octave'); run_tests('$build', '$pattern', '$binding', {$exclusions})"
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
        if (index(line, root "/src/") || index(line, root "/sim/") || index(line, root "/tdms/") || index(line, "QatoDAQmx.mex") || index(line, "QatoDAQmx.oct") ||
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
    }' "$log"
