#!/usr/bin/env bash
# Checks what a new user meets first, each check with its summary line:
# build_qatodaqmx run in Octave gives an extension, the native binding, that
# lists the simulated devices; the Octave package installs into a throwaway
# prefix, loads and lists them, also through its +qatodaqmx; bash
# scripts/demo.sh draws its picture.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

octave_eval() {
    # From the scratch folder: the current folder comes first on Octave's
    # path, and the sources' own +qatodaqmx must not stand in for the package's.
    (cd "$work" && octave-cli --no-gui --norc --quiet --no-window-system --eval "$1") \
        2> >(grep -v "ignoring const execution_exception" >&2)
}

check() {
    local label="$1"
    shift
    if "$@" >"$work/check.log" 2>&1; then
        echo "$label: passed"
    else
        cat "$work/check.log"
        echo "$label: FAILED"
        failed=1
    fi
}

# The extension and its help as the user's session sees them.
LISTS_DEVICES="names = QatoDAQmx('get_device_names'); disp(names);
    assert(strcmp(names, 'Dev1, SimChassis1, SimChassis1Mod1, SimChassis1Mod2, SimChassis1Mod3, SimChassis1Mod4, SimChassis2, SimChassis2Mod1, SimChassis2Mod2, SimChassis2Mod3, SimChassis2Mod4, SimChassis2Mod5, SimChassis2Mod6, SimNet1'));
    assert(~isempty(strfind(evalc('help QatoDAQmx'), 'get_chassis_properties')));
    assert(~isempty(strfind(evalc('help simctl'), 'inject')));
    simctl('reset');"

# Octave calls the native binding, QatoDAQmx.oct, beside the .mex.
CALLS_NATIVE="[~, ~, suffix] = fileparts(which('QatoDAQmx')); assert(strcmp(suffix, '.oct'));"

built_by_build_qatodaqmx() {
    octave_eval "addpath('$ROOT'); folder = build_qatodaqmx('', '$work/mex'); addpath(folder); $CALLS_NATIVE $LISTS_DEVICES" &&
        [ "$(nm -D --defined-only "$work/mex/QatoDAQmx.mex" | awk '{print $3}')" = mexFunction ] &&
        [ "$(nm -D --defined-only "$work/mex/QatoDAQmx.oct" | awk '{print $3}')" = GQatoDAQmx ]
}

installed_package() {
    local tarball
    tarball="$(bash "$ROOT/scripts/package.sh" | sed -n 's/^Octave package: //p')" && [ -f "$tarball" ] || return 1
    mkdir -p "$work/pkg"
    local use="pkg('local_list', '$work/pkg/octave_packages'); pkg('prefix', '$work/pkg', '$work/pkg');"
    # -local: as root, pkg install would otherwise enter the package in the
    # system's list.
    octave_eval "$use pkg('install', '-local', '$tarball');" &&
        octave_eval "$use pkg('load', 'qatodaqmx'); assert(strncmp(which('QatoDAQmx'), '$work/pkg', numel('$work/pkg')));
            assert(strncmp(which('qatodaqmx.Task'), '$work/pkg', numel('$work/pkg'))); assert(numel(qatodaqmx.devices()) == 14);
            $CALLS_NATIVE $LISTS_DEVICES"
}

demo_draws_picture() {
    bash "$ROOT/scripts/demo.sh" "$work/loopback.png" &&
        [ "$(head -c 4 "$work/loopback.png" | tail -c 3)" = PNG ]
}

check "build_qatodaqmx in Octave" built_by_build_qatodaqmx
check "Octave package" installed_package
check "demo picture" demo_draws_picture
exit "$failed"
