#!/usr/bin/env bash
# Runs every test: the unit tests on the test host, the exported-symbol check
# and the Octave tests on the simulated driver; then the unit tests (with a
# leak check) and the Octave tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and two minutes of fuzzing mexFunction.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
mkdir -p "$ROOT/build" "$ROOT/build-sanitize"

failed=0
run_suite() {
    local label="$1" dir="$2"
    shift 2
    echo "== $label"
    if ! build_in "$dir" "$@"; then
        echo "$label: build failed"
        failed=1
        return
    fi
    # Passing cases are left out; failures show their output, then the summary.
    (cd "$dir" && ctest --output-on-failure -j "$JOBS") | grep -v -E "^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)" || failed=1
    grep -h -E "octave tests:|^figures: " "$dir/Testing/Temporary/LastTest.log" 2>/dev/null || true
}

run_suite "tests" "$ROOT/build"
run_suite "unit and Octave tests under ASan and UBSan" "$ROOT/build-sanitize" -DQATODAQMX_SANITIZE=ON
echo "== using it: build_qatodaqmx, the Octave package, the demo's picture"
bash "$ROOT/scripts/check_usage.sh" || failed=1

echo "== fuzzing mexFunction for two minutes"
bash "$ROOT/scripts/fuzz.sh" 120 || failed=1

if [ "$failed" -ne 0 ]; then
    echo "FAILED"
    exit 1
fi
echo "All tests passed."
