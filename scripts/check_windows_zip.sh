#!/usr/bin/env bash
# Makes the Windows download with scripts/package.sh and checks it as a
# user gets it: its list of contents; then, unpacked into an empty folder,
# the export and import tables of both MEX files, both loaded from there
# under wine by the Windows loader tests (devices, a pair session with a
# finite read, faults) on the stand-in nicaiu.dll, libmx.dll and libmex.dll
# of build-win64 and build-win32; a short Octave session with the
# download's +qatodaqmx (devices, one finite read on the simulated driver);
# and the shared-language check of its .m files.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

check() {
    local label="$1"
    shift
    # A check may say one line of its own on descriptor 3.
    if "$@" 3>&1 >"$work/check.log" 2>&1; then
        echo "$label: passed"
    else
        cat "$work/check.log"
        echo "$label: FAILED"
        failed=1
    fi
}

octave_eval() {
    # Run from the scratch folder: the current folder comes first on Octave's
    # path, and the project's own +qatodaqmx must not stand in for the download's.
    (cd "$work" && octave-cli --no-gui --norc --quiet --no-window-system --eval "$1") 2> >(grep -v "ignoring const execution_exception" >&2)
}

VERSION="$(head -n 1 "$ROOT/VERSION")"
zip="$ROOT/build-package/qatodaqmx-$VERSION-windows.zip"
top="qatodaqmx-$VERSION"
unpacked="$work/unpacked"

made() {
    bash "$ROOT/scripts/package.sh" windows && [ -f "$zip" ] &&
        echo "$zip: $(stat -c %s "$zip") bytes" >&3
}

# Every file listed, nothing else, all under the one top folder.
lists_its_contents() {
    (cd "$work" && cmake -E tar tf "$zip") | grep -v '/$' | LC_ALL=C sort >"$work/listed" &&
        sed "s|^|$top/|" "$ROOT/build-package/qatodaqmx-$VERSION-windows.contents" | LC_ALL=C sort >"$work/wanted" &&
        diff "$work/wanted" "$work/listed" && echo "$(wc -l <"$work/listed") files, as listed" >&3
}

unpacks_into_an_empty_folder() {
    rm -rf "$unpacked" && mkdir -p "$unpacked" && (cd "$unpacked" && cmake -E tar xf "$zip") &&
        [ -f "$unpacked/$top/QatoDAQmx.mexw64" ] && [ -f "$unpacked/$top/win32/QatoDAQmx.mexw32" ]
}

# The build of the given bitness with its unit tests and the loader.
windows_build() {
    local bits="$1"
    local arch=$([ "$bits" = 64 ] && echo x86_64 || echo i686)
    mkdir -p "$ROOT/build-win$bits"
    build_in "$ROOT/build-win$bits" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/mingw-w64-$arch.cmake"
}

# The names of one import library's .def file of a build, comma-separated.
def_names() {
    sed -n 's/^\(\(DAQmx\|mx\|mex\)[A-Za-z0-9_]*\).*/\1/p' "$1" | paste -sd, -
}

imports_only_what_matlab_has() {
    local bits="$1" file="$2"
    local arch=$([ "$bits" = 64 ] && echo x86_64 || echo i686)
    local import="$ROOT/build-win$bits/import"
    cmake -DLIBRARY="$file" -DOBJDUMP="$arch-w64-mingw32-objdump" \
        -DDRIVER_FUNCTIONS="$(def_names "$import/nicaiu.def")" -DMX_FUNCTIONS="$(def_names "$import/libmx.def")" \
        -DMEX_FUNCTIONS="$(def_names "$import/libmex.def")" -P "$ROOT/tests/windows/pe_imports.cmake"
}

loads_under_wine() {
    local bits="$1" file="$2"
    local bin="$ROOT/build-win$bits/bin"
    # The loader takes the MEX file's path relative to its own folder; the
    # stand-in DLLs are found beside the loader, as Windows looks in the
    # program's folder.
    local relative
    relative="$(realpath --relative-to="$bin" "$file" | tr / '\\')"
    QATODAQMX_MEX_FILE="$relative" sh "$ROOT/build-win$bits/wine-run.sh" "$bin/windows_loader.exe" >"$work/loader.log" 2>&1
    local rc=$?
    cat "$work/loader.log"
    grep -E '^\[  PASSED  \]|^\[  FAILED  \]' "$work/loader.log" >&3
    WINEPREFIX="$ROOT/build-win$bits/wineprefix" wineserver -k 2>/dev/null || true
    return "$rc"
}

octave_session() {
    build_in "$ROOT/build" || return 1
    octave_eval "addpath('$unpacked/$top'); addpath('$ROOT/build');
        assert(strncmp(which('qatodaqmx.Task'), '$unpacked', numel('$unpacked')));
        d = qatodaqmx.devices(); fprintf('%d devices, the first %s\n', numel(d), d(1).DeviceName);
        t = qatodaqmx.Task('from_the_download');
        t.addVoltageInput('Dev1/ai0', [-10 10]);
        t.configureTiming(1000, 'Samples', 100);
        t.start();
        x = t.read(100);
        assert(isequal(size(x), [100 1]));
        clear t; fprintf('read %d samples\n', size(x, 1));"
}

# Every name a "See also" of the download's .m files gives, a list that may
# go on over comment lines up to its closing period, is a file in the
# download: NAME.m at the top or in examples/, qatodaqmx.NAME in +qatodaqmx/.
see_also_names_what_it_holds() {
    local dir="$unpacked/$top" file name missing="" count=0
    while IFS= read -r file; do
        while IFS= read -r name; do
            count=$((count + 1))
            case "$name" in
                qatodaqmx.*) [ -f "$dir/+qatodaqmx/${name#qatodaqmx.}.m" ] && continue ;;
                *) [ -f "$dir/$name.m" ] || [ -f "$dir/examples/$name.m" ] && continue ;;
            esac
            missing="$missing ${file#"$dir"/}:$name"
        done < <(tr -d '\r' <"$file" | awk '/See also/ {
            s = $0; sub(/.*See also/, "", s)
            while (s !~ /\.[[:space:]]*$/ && (getline line) > 0) { sub(/^[[:space:]]*%/, "", line); s = s " " line }
            sub(/\.[[:space:]]*$/, "", s); n = split(s, names, /[[:space:],]+/)
            for (i = 1; i <= n; i++) if (names[i] != "") print names[i] }')
    done < <(find "$dir" -name '*.m')
    [ -z "$missing" ] || { echo "See also names what the download lacks:$missing"; return 1; }
    echo "$count names, each in the download" >&3
}

shared_language() {
    octave_eval "addpath('$ROOT/tests/language'); check_shared_language('$unpacked/$top')"
}

check "Windows download made" made
[ "$failed" -eq 0 ] || exit 1
check "its list of contents" lists_its_contents
check "unpacked into an empty folder" unpacks_into_an_empty_folder
[ "$failed" -eq 0 ] || exit 1
check "build-win64 for the loader" windows_build 64
check "build-win32 for the loader" windows_build 32
check "QatoDAQmx.mexw64 imports" imports_only_what_matlab_has 64 "$unpacked/$top/QatoDAQmx.mexw64"
check "win32/QatoDAQmx.mexw32 imports" imports_only_what_matlab_has 32 "$unpacked/$top/win32/QatoDAQmx.mexw32"
check "QatoDAQmx.mexw64 through the loader under wine" loads_under_wine 64 "$unpacked/$top/QatoDAQmx.mexw64"
check "win32/QatoDAQmx.mexw32 through the loader under wine" loads_under_wine 32 "$unpacked/$top/win32/QatoDAQmx.mexw32"
check "a session with the download's +qatodaqmx" octave_session
check "its See also lines" see_also_names_what_it_holds
check "shared-language check of its .m files" shared_language
exit "$failed"
