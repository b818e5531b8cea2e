#!/usr/bin/env bash
# Builds the extension with the simulated driver and runs every example of
# examples/ (both styles: the objects of +qatodaqmx are on the path too) in
# GNU Octave on the simulated devices, the synchronised
# output-and-input pair looped back on Dev1 last. Then draws the waveform
# written and the waveform read back as a PNG and prints its path.
#
#   bash scripts/demo.sh                       # picture in build/loopback.png
#   bash scripts/demo.sh docs/loopback.png     # refreshes the README's picture
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_tools
mkdir -p "$ROOT/build"
build_in "$ROOT/build"

picture="${1:-$ROOT/build/loopback.png}"
mkdir -p "$(dirname "$picture")"
picture="$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")"
traces="$ROOT/build/loopback.dat"

octave() {
    octave-cli --norc --quiet --no-window-system \
        --eval "addpath('$ROOT/build', '$ROOT', '$ROOT/examples'); $1" 2> >(grep -v "ignoring const execution_exception" >&2)
}

# The inventory first, the loopback last; every other example in between.
first="device_inventory network_reservation finite_acquisition continuous_acquisition generate_waveform"
others=""
for example in "$ROOT"/examples/*.m; do
    name="$(basename "$example" .m)"
    case " $first loopback_demo " in *" $name "*) ;; *) others="$others $name" ;; esac
done
# The simulated clock paces them as a device would, so most of their time is
# waiting: they run side by side, each in an Octave and a simulated rig of
# its own, and what each printed is shown in order once all have ended.
out="$ROOT/build/demo-output"
rm -rf "$out" && mkdir -p "$out"
declare -A running
for name in $first $others; do
    [ -f "$ROOT/examples/$name.m" ] || continue
    octave "$name;" >"$out/$name.txt" 2>&1 &
    running[$name]=$!
done
failed=""
for name in $first $others; do
    [ -n "${running[$name]:-}" ] || continue
    echo "== examples/$name.m"
    wait "${running[$name]}" || failed="$failed $name"
    cat "$out/$name.txt"
done
if [ -n "$failed" ]; then
    echo "demo: these examples failed:$failed" >&2
    exit 1
fi
echo "== examples/loopback_demo.m"
octave "[t, written, measured] = loopback_demo();
        fid = fopen('$traces', 'w'); fprintf(fid, '%.9g %.9g %.9g\n', [t, written, measured]'); fclose(fid);"

gnuplot <<GNUPLOT
set terminal pngcairo size 960,540 font ",11"
set output '$picture'
set title 'Loopback on the simulated Dev1: written to ao0, read back on ai0 (1000 S/s)'
set xlabel 'Time (s)'
set ylabel 'Voltage (V)'
set grid
set key top right box opaque
set yrange [-3.2:3.2]
plot '$traces' using 1:2 with lines linewidth 3 linecolor rgb '#1f77b4' title 'written (Dev1/ao0)', \
     '' using 1:3 every 10 with points pointtype 7 pointsize 0.7 linecolor rgb '#d62728' title 'read back (Dev1/ai0), every 10th sample'
GNUPLOT
echo "Picture of the loopback: $picture"
