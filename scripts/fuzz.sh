#!/usr/bin/env bash
# Fuzzes mexFunction on the test host and the simulated driver with libFuzzer,
# under AddressSanitizer and UndefinedBehaviorSanitizer.
#   bash scripts/fuzz.sh [seconds] [libFuzzer options...]
# seconds defaults to 120; 0 runs until stopped or until a -runs=N count is
# reached. New inputs go to build-fuzz/corpus, the seeds stay in
# tests/fuzz/corpus; a finding is written to build-fuzz/finding-* and fails
# the run. Prints one summary line: runs, coverage and features reached.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
seconds="${1:-120}"
shift || true
dir="$ROOT/build-fuzz"
build_in "$dir" -DCMAKE_CXX_COMPILER=clang++-14 -DQATODAQMX_FUZZ=ON -DQATODAQMX_OCTAVE=OFF \
    -DQATODAQMX_UNIT_TESTS=OFF || { echo "fuzz: build failed"; exit 1; }
mkdir -p "$dir/corpus"
# The dictionary: the words of tests/fuzz/qatodaqmx.dict, then the commands
# and driver functions, which the target takes from the command table and
# the simulation.
QATODAQMX_FUZZ_COMMANDS="$dir/commands.dict" "$dir/fuzz_mexfunction" || { echo "fuzz: no command list"; exit 1; }
cat "$ROOT/tests/fuzz/qatodaqmx.dict" "$dir/commands.dict" >"$dir/qatodaqmx.dict"
log="$dir/fuzz.log"
# The files the logging commands write go to a scratch folder, emptied after.
rm -rf "$dir/scratch" && mkdir -p "$dir/scratch"
TMPDIR="$dir/scratch" "$dir/fuzz_mexfunction" -max_total_time="$seconds" -print_final_stats=1 -dict="$dir/qatodaqmx.dict" \
    -artifact_prefix="$dir/finding-" "$@" "$dir/corpus" "$ROOT/tests/fuzz/corpus" >"$log" 2>&1
status=$?
rm -rf "$dir/scratch"
runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')"
reached="$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -o 'cov: [0-9]* ft: [0-9]*')"
took="$(grep -o 'Done [0-9]* runs in [0-9]*' "$log" | grep -o '[0-9]*$')"
if [ "$status" -ne 0 ]; then
    grep -E -A 30 "ERROR|runtime error|==[0-9]+==|deadly signal" "$log" | head -60
    echo "fuzz: FAILED after ${runs:-?} runs, $reached; the input is in $dir/finding-*"
    exit 1
fi
echo "fuzz: ${runs:-?} runs in ${took:-$seconds} s, $reached, no finding"
