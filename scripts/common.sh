# Shared by the scripts: the project's root, and the tools the build needs.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"  # JOBS=2 bash scripts/test.sh limits it

# The packages of those named that dpkg does not have installed; all of them
# when dpkg cannot tell.
not_installed() {
    local package left=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || left="$left $package"
    done
    echo "${left:- $*}"
}

# Installs what is missing from Debian's packages when run as root; otherwise
# says which command installs it. The Windows builds need MinGW-w64 (posix
# threads) for both bitnesses, GoogleTest's sources to build for them,
# llvm-dlltool for an import library in the vendor's format, and wine to run
# them (wine32 from i386).
ensure_tools() {
    local missing=""
    command -v cmake >/dev/null || missing="$missing cmake"
    command -v g++ >/dev/null || missing="$missing g++"
    command -v make >/dev/null || missing="$missing make"
    [ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
    [ -f /usr/include/gmock/gmock.h ] || missing="$missing libgmock-dev"
    command -v octave-cli >/dev/null || missing="$missing octave"
    command -v mkoctfile >/dev/null || missing="$missing liboctave-dev"
    command -v gnuplot >/dev/null || missing="$missing gnuplot-nox"
    # Octave draws its text with FreeSans (without it plot fails: "unable to
    # create graphics handle"), and its print -dpng goes through Ghostscript.
    fc-list FreeSans family 2>/dev/null | grep -q . || missing="$missing fonts-freefont-otf"
    command -v gs >/dev/null || missing="$missing ghostscript"
    [ -f /usr/include/nlohmann/json.hpp ] || missing="$missing nlohmann-json3-dev"
    command -v clang++-14 >/dev/null || missing="$missing clang-14"
    command -v clang-format-14 >/dev/null || missing="$missing clang-format-14"
    [ -n "$(ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ] ||
        missing="$missing libclang-rt-14-dev"
    command -v valgrind >/dev/null || missing="$missing valgrind"
    command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing="$missing g++-mingw-w64-x86-64-posix"
    command -v i686-w64-mingw32-g++-posix >/dev/null || missing="$missing g++-mingw-w64-i686-posix"
    command -v x86_64-w64-mingw32-dlltool >/dev/null || missing="$missing binutils-mingw-w64-x86-64"
    command -v i686-w64-mingw32-dlltool >/dev/null || missing="$missing binutils-mingw-w64-i686"
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing="$missing googletest"
    command -v llvm-dlltool >/dev/null || missing="$missing llvm"
    command -v wine >/dev/null || missing="$missing wine"
    [ -x /usr/lib/wine/wine64 ] || missing="$missing wine64"
    [ -x /usr/lib/wine/wine ] || missing="$missing wine32:i386"
    # Debian's Python with what the vendor's nidaqmx-python needs, for tests/python.
    local module
    for module in numpy deprecation click tzlocal decouple typing_extensions; do
        /usr/bin/python3 -c "import $module" 2>/dev/null || missing="$missing python3-${module//_/-}"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        echo "Installing from Debian's packages:$missing"
        export DEBIAN_FRONTEND=noninteractive
        case "$missing" in
            *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
        esac
        # A failed install stops the run here, naming what is still
        # missing, rather than in the failures of the builds that need it.
        if ! apt-get update -qq; then
            echo "apt-get update failed; not installed:$missing" >&2
            exit 1
        fi
        # shellcheck disable=SC2086
        if ! apt-get install -y -qq --no-install-recommends $missing >/dev/null; then
            echo "apt-get install failed; not installed:$(not_installed $missing)" >&2
            exit 1
        fi
    else
        echo "Missing:$missing" >&2
        case "$missing" in
            *:i386*) echo "First enable i386 packages: sudo dpkg --add-architecture i386 && sudo apt-get update" >&2 ;;
        esac
        echo "Install them with: sudo apt-get install$missing" >&2
        exit 1
    fi
}

# Configures and builds in the given directory with the given CMake options.
build_in() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir.configure.log" 2>&1 ||
        { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j "$JOBS" >"$dir.build.log" 2>&1 || { cat "$dir.build.log"; return 1; }
}
