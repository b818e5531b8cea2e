#!/usr/bin/env bash
# Makes the downloads in build-package/, named with the version in VERSION:
#
#   bash scripts/package.sh           # qatodaqmx-<version>.tar.gz, the Octave package
#   bash scripts/package.sh windows   # qatodaqmx-<version>-windows.zip, MATLAB on Windows
#
# The Octave package holds the extension's sources with the simulated
# driver's, a Makefile that builds them with build_qatodaqmx when pkg install
# runs, and the help file:
#   octave --eval "pkg install build-package/qatodaqmx-<version>.tar.gz; pkg load qatodaqmx; help QatoDAQmx"
#
# The Windows download needs no compiler: QatoDAQmx.mexw64 and, in win32/,
# QatoDAQmx.mexw32, each cross-built here with MinGW-w64 from a clean build
# directory, linked with the static runtime and importing only nicaiu.dll,
# libmx.dll, libmex.dll and Windows' own DLLs (checked before packing); the
# help files, +qatodaqmx, examples/, LICENSE and INSTALL.txt.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

VERSION="$(head -n 1 "$ROOT/VERSION")"
out="$ROOT/build-package"

octave_package() {
    local stage="$out/qatodaqmx"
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
    cp -r "$ROOT/+qatodaqmx" "$stage/inst/"
    cp "$ROOT/packaging/post_install.m" "$stage/"
    cp "$ROOT/packaging/Makefile" "$ROOT/build_qatodaqmx.m" "$stage/src/"
    cp "$ROOT/help/QatoDAQmx.m" "$ROOT/help/simctl.m" "$stage/src/help/"
    cp "$ROOT/cmake/exports.map" "$ROOT/cmake/exports_oct.map" "$stage/src/cmake/"
    # The sources keep their places, so that relative includes still hold;
    # build output that may lie among them stays out.
    for tree in src sim tdms; do
        (cd "$ROOT" && find "$tree" -type f ! -path '*/build*' ! -name '*.o' ! -name '*.so' ! -name '*.mex' \
            ! -name '*.oct' ! -name '*.dll' -print0 | xargs -0 cp --parents -t "$stage/src")
    done

    local tarball="$out/qatodaqmx-$VERSION.tar.gz"
    tar -czf "$tarball" -C "$out" qatodaqmx
    echo "Octave package: $tarball"
}

# The user's files of the Windows download, one a line, as the zip lists
# them under its top folder; scripts/check_windows_zip.sh checks the zip
# against this list.
windows_contents() {
    local name
    echo "QatoDAQmx.mexw64"
    echo "win32/QatoDAQmx.mexw32"
    for name in "$ROOT"/help/*.m; do
        # simctl exists only beside the simulated driver, never in this download.
        [ "$(basename "$name")" = simctl.m ] || echo "$(basename "$name")"
    done
    (cd "$ROOT" && find +qatodaqmx examples -type f -name '*.m' | LC_ALL=C sort)
    echo "LICENSE"
    echo "INSTALL.txt"
}

windows_zip() {
    local top="qatodaqmx-$VERSION"
    local stage="$out/windows/$top"
    local zip="$out/qatodaqmx-$VERSION-windows.zip"
    rm -rf "$out/windows" "$zip"
    mkdir -p "$stage/win32"
    local bits arch dir suffix
    for bits in 64 32; do
        arch=$([ "$bits" = 64 ] && echo x86_64 || echo i686)
        dir="$out/win$bits"
        suffix=$([ "$bits" = 64 ] && echo mexw64 || echo mexw32)
        # A clean build directory: nothing of an earlier build gets in.
        rm -rf "$dir"
        mkdir -p "$dir"
        build_in "$dir" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/mingw-w64-$arch.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DQATODAQMX_UNIT_TESTS=OFF
        # Exports mexFunction alone; imports nicaiu.dll, libmx.dll, libmex.dll
        # and Windows' own DLLs, no MinGW runtime.
        (cd "$dir" && ctest -R '^QatoDAQmx_windows_exports_and_imports$' --output-on-failure >"$dir.imports.log" 2>&1) ||
            { cat "$dir.imports.log"; return 1; }
        if [ "$bits" = 64 ]; then
            cp "$dir/bin/QatoDAQmx.$suffix" "$stage/"
        else
            cp "$dir/bin/QatoDAQmx.$suffix" "$stage/win32/"
        fi
    done
    local name
    for name in "$ROOT"/help/*.m; do
        # A "See also" names only what the download holds: build_qatodaqmx
        # and simctl stay with the sources (check_windows_zip.sh checks it).
        [ "$(basename "$name")" = simctl.m ] ||
            sed -E '/See also/ s/, (build_qatodaqmx|simctl)\>//g' "$name" >"$stage/$(basename "$name")"
    done
    cp -r "$ROOT/+qatodaqmx" "$stage/"
    mkdir -p "$stage/examples"
    cp "$ROOT"/examples/*.m "$stage/examples/"
    cp "$ROOT/LICENSE" "$stage/"
    sed "s/@VERSION@/$VERSION/g" "$ROOT/packaging/INSTALL.txt" | sed 's/$/\r/' >"$stage/INSTALL.txt"
    (cd "$out/windows" && cmake -E tar cf "$zip" --format=zip "$top")
    windows_contents >"$out/qatodaqmx-$VERSION-windows.contents"
    for bits in 64 32; do
        WINEPREFIX="$out/win$bits/wineprefix" wineserver -k 2>/dev/null || true
    done
    echo "Windows download: $zip"
}

case "${1:-octave}" in
    octave) octave_package ;;
    windows) windows_zip ;;
    *)
        echo "usage: bash scripts/package.sh [octave|windows]" >&2
        exit 2
        ;;
esac
