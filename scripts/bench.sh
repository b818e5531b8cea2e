#!/usr/bin/env bash
# Builds the Octave extension (QatoDAQmx.mex and QatoDAQmx.oct), the
# simulated driver and the benchmark's MEX files optimised, then prints the
# Octave benchmark's table (bench/run_bench.m): the costs of both bindings
# side by side against their floors, with the simulated driver and with a
# null driver; logging to TDMS and readTDMS against fwrite and fread; then
# the reads of the vendor's nidaqmx-python beside the
# extension's (bench/python_reads.py).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
if [ ! -f /usr/include/benchmark/benchmark.h ]; then
    echo "The benchmarks need Google Benchmark: sudo apt-get install libbenchmark-dev" >&2
    exit 1
fi
mkdir -p "$ROOT/build-bench-octave"
build_in "$ROOT/build-bench-octave" -DCMAKE_BUILD_TYPE=Release -DQATODAQMX_BENCHMARKS=ON
octave-cli --norc --quiet --no-window-system \
    --eval "addpath('$ROOT/bench'); run_bench('$ROOT/build-bench-octave');"
# Logging to TDMS and reading it back (bench/logging_bench.m).
echo
octave-cli --norc --quiet --no-window-system \
    --eval "addpath('$ROOT/bench'); logging_bench('$ROOT/build-bench-octave');"
# The vendor's nidaqmx-python on the same simulation, beside the extension.
echo
LD_LIBRARY_PATH="$ROOT/build-bench-octave/nidaqmx" /usr/bin/python3 "$ROOT/bench/python_reads.py" "$ROOT/build-bench-octave"
