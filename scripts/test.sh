#!/usr/bin/env bash
# Runs every test: the unit tests on the test host, the exported-symbol check
# and the Octave tests on the simulated driver; then the unit tests (with a
# leak check) and the Octave tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the Windows builds, 64-bit and 32-bit,
# whose unit tests and MEX-file loader run under wine; the Windows download,
# made and checked as a user unpacks it (scripts/check_windows_zip.sh); the MATLAB branch of
# the build against a stand-in MATLAB root; the build from inside Octave, the
# Octave package and the demo's picture; the Octave tests under valgrind's
# memcheck; last, two minutes of fuzzing mexFunction.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Each stage's heading, and the time the one before it took.
started=$(date +%s)
stage_started=$started
stage=""
heading() {
    local now
    now=$(date +%s)
    [ -n "$stage" ] && echo "($stage: $((now - stage_started)) s)"
    stage="$1"
    stage_started=$now
    [ -n "$stage" ] && echo "== $stage"
    return 0
}
# The run goes on past a failed suite, not past a failed install.
heading "what the tests need: found, or installed"
ensure_tools || exit 1
mkdir -p "$ROOT/build" "$ROOT/build-sanitize" "$ROOT/build-win64" "$ROOT/build-win32" "$ROOT/build-matlab"

failed=0
run_suite() {
    local label="$1" dir="$2"
    shift 2
    heading "$label"
    if ! build_in "$dir" "$@"; then
        echo "$label: build failed"
        failed=1
        return
    fi
    # Passing cases are left out; failures show their output, then the summary.
    (cd "$dir" && ctest --output-on-failure -j "$JOBS") | grep -v -E "^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)" || failed=1
    # The runner's own tests run it on cases made to fail: their summaries are not the suite's.
    awk '/^[0-9]+\/[0-9]+ Test: /{skip = ($3 ~ /^octave_runner_/)} !skip && /octave tests:|^figures: /' \
        "$dir/Testing/Temporary/LastTest.log" 2>/dev/null || true
}

run_suite "tests" "$ROOT/build"
# The benchmarks' figures come from scripts/bench.sh; here each benchmark is
# built and run once at a small size, so that one that no longer builds or
# runs fails now rather than at the next bench run. No figure is judged.
heading "the benchmarks build and run once, small"
if bash "$ROOT/scripts/bench.sh" --small >"$ROOT/build-bench-octave.small.log" 2>&1; then
    echo "benchmarks, small: passed"
else
    tail -n 40 "$ROOT/build-bench-octave.small.log"
    echo "benchmarks, small: failed (all of it in build-bench-octave.small.log)"
    failed=1
fi
run_suite "unit and Octave tests under ASan and UBSan" "$ROOT/build-sanitize" -DQATODAQMX_SANITIZE=ON -DQATODAQMX_OCTAVE=ON
for bits in 64 32; do
    toolchain="$ROOT/cmake/toolchains/mingw-w64-$([ "$bits" = 64 ] && echo x86_64 || echo i686).cmake"
    run_suite "Windows $bits-bit under wine" "$ROOT/build-win$bits" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    # The build's own wine server, started by its tests.
    WINEPREFIX="$ROOT/build-win$bits/wineprefix" wineserver -k 2>/dev/null || true
done
heading "the Windows download: made, listed, unpacked, loaded under wine"
bash "$ROOT/scripts/check_windows_zip.sh" || failed=1
# The stand-in root's libmx.so and libmex.so must exist before FindMatlab looks.
if cmake -S "$ROOT/tests/matlab-root" -B "$ROOT/build-matlab-root" >"$ROOT/build-matlab-root.log" 2>&1 &&
    cmake --build "$ROOT/build-matlab-root" -j "$JOBS" >>"$ROOT/build-matlab-root.log" 2>&1; then
    run_suite "MATLAB branch against a stand-in MATLAB root" "$ROOT/build-matlab" -DQATODAQMX_MATLAB=ON \
        -DQATODAQMX_OCTAVE=OFF -DQATODAQMX_UNIT_TESTS=OFF -DMatlab_ROOT_DIR="$ROOT/build-matlab-root/root"
else
    cat "$ROOT/build-matlab-root.log"
    echo "stand-in MATLAB root: build failed"
    failed=1
fi
heading "using it: build_qatodaqmx, the Octave package, the demo's picture"
bash "$ROOT/scripts/check_usage.sh" || failed=1

heading "the Octave tests under valgrind's memcheck"
bash "$ROOT/scripts/valgrind.sh" || failed=1

heading "fuzzing mexFunction for two minutes"
bash "$ROOT/scripts/fuzz.sh" 120 || failed=1

heading ""
if [ "$failed" -ne 0 ]; then
    echo "FAILED after $(($(date +%s) - started)) s"
    exit 1
fi
echo "All tests passed in $(($(date +%s) - started)) s."
