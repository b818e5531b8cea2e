#!/usr/bin/env bash
# Makes the Octave package qatodaqmx-<version>.tar.gz in build-package/:
# the extension's sources with the simulated driver's, a Makefile that
# builds them with build_qatodaqmx when pkg install runs, and the help file.
#
#   bash scripts/package.sh
#   octave --eval "pkg install build-package/qatodaqmx-1.0.0.tar.gz; pkg load qatodaqmx; help QatoDAQmx"
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

VERSION="1.0.0"
out="$ROOT/build-package"
stage="$out/qatodaqmx"
rm -rf "$stage"
mkdir -p "$stage/inst" "$stage/src/cmake" "$stage/src/help"

cat >"$stage/DESCRIPTION" <<DESCRIPTION
Name: qatodaqmx
Version: $VERSION
Date: $(date -u +%Y-%m-%d)
Author: The QatoDAQmx developers
Maintainer: The QatoDAQmx developers
Title: NI-DAQmx data acquisition
Description: QatoDAQmx drives National Instruments data-acquisition devices
 through the NI-DAQmx C driver: devices and chassis, network device
 reservation, tasks, analog voltage input and output channels, one sample
 clock for several tasks, triggered pairs, and sample matrices read and
 written. Without the vendor's driver it builds against a simulated one.
License: MIT
Categories: Data acquisition
DESCRIPTION
cat >"$stage/INDEX" <<INDEX
qatodaqmx >> NI-DAQmx data acquisition
Data acquisition
 QatoDAQmx
Simulated driver
 simctl
INDEX
cp "$ROOT/LICENSE" "$stage/COPYING"
cp "$ROOT/help/QatoDAQmx.m" "$ROOT/help/simctl.m" "$stage/inst/"
cp "$ROOT/packaging/post_install.m" "$stage/"
cp "$ROOT/packaging/Makefile" "$ROOT/build_qatodaqmx.m" "$stage/src/"
cp "$ROOT/help/QatoDAQmx.m" "$ROOT/help/simctl.m" "$stage/src/help/"
cp "$ROOT/cmake/exports.map" "$ROOT/cmake/exports_oct.map" "$stage/src/cmake/"
# The sources keep their places, so that relative includes still hold;
# build output that may lie among them stays out.
for tree in src sim; do
    (cd "$ROOT" && find "$tree" -type f ! -path '*/build*' ! -name '*.o' ! -name '*.so' ! -name '*.mex' ! -name '*.oct' \
        ! -name '*.dll' -print0 | xargs -0 cp --parents -t "$stage/src")
done

tarball="$out/qatodaqmx-$VERSION.tar.gz"
tar -czf "$tarball" -C "$out" qatodaqmx
echo "Octave package: $tarball"
