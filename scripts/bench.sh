#!/usr/bin/env bash
# Builds the Octave extension (QatoDAQmx.mex and QatoDAQmx.oct), the
# simulated driver and the benchmark's MEX files optimised, then prints the
# Octave benchmark's table (bench/run_bench.m): the costs of both bindings
# side by side against their floors, with the simulated driver and with a
# null driver; logging to TDMS and readTDMS against fwrite and fread; the
# reads of the vendor's nidaqmx-python beside the extension's
# (bench/python_reads.py); last, the read through the test host against the
# simulated driver's own (bench/transfer_bench.cpp). Each benchmark sets
# the simulation's clock it measures (unpaced), whatever the environment.
#
#   bash scripts/bench.sh           the figures, with their goals
#   bash scripts/bench.sh --small   each benchmark once at a small size, in
#                                   seconds: that they all still run (the
#                                   benchmark stage of scripts/test.sh); the
#                                   figures are printed, not judged
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
small=false
case "${1:-}" in
    "") ;;
    --small) small=true ;;
    *)
        echo "usage: bash scripts/bench.sh [--small]" >&2
        exit 2
        ;;
esac
ensure_tools
if [ ! -f /usr/include/benchmark/benchmark.h ]; then
    echo "The benchmarks need Google Benchmark: sudo apt-get install libbenchmark-dev" >&2
    exit 1
fi
BUILD="$ROOT/build-bench-octave"
mkdir -p "$BUILD"
build_in "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQATODAQMX_BENCHMARKS=ON
octave() {
    octave-cli --norc --quiet --no-window-system --eval "addpath('$ROOT/bench'); $1"
}
if $small; then
    octave "run_bench('$BUILD', true);"
    echo
    octave "logging_bench('$BUILD', 1e5);"
    echo
    LD_LIBRARY_PATH="$BUILD/nidaqmx" /usr/bin/python3 "$ROOT/bench/python_reads.py" "$BUILD" --small
    echo
    # Google Benchmark reports a benchmark that gave up (SkipWithError) and
    # still exits 0: its report fails the run here.
    report=$("$BUILD/benchmarks" --benchmark_filter='/(65536|131072)$' --benchmark_min_time=0.001 2>&1) ||
        { echo "$report"; exit 1; }
    echo "$report"
    if grep -q "ERROR OCCURRED" <<<"$report"; then
        echo "bench/transfer_bench.cpp: a benchmark stopped with an error" >&2
        exit 1
    fi
    echo "benchmarks: each ran once"
    exit 0
fi
octave "run_bench('$BUILD');"
# Logging to TDMS and reading it back (bench/logging_bench.m).
echo
octave "logging_bench('$BUILD');"
# The vendor's nidaqmx-python on the same simulation, beside the extension.
echo
LD_LIBRARY_PATH="$BUILD/nidaqmx" /usr/bin/python3 "$ROOT/bench/python_reads.py" "$BUILD"
# The read through the test host against the simulated driver's own.
echo
"$BUILD/benchmarks"
