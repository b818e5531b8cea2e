#!/usr/bin/env bash
# ensure_tools run as root with an apt-get whose install fails: the run must
# stop there, naming the package that is still not installed, and go no
# further. The tools it looks for are hidden by a PATH of stand-ins and of
# the few commands common.sh itself needs.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
common="$here/../../scripts/common.sh"
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
for tool in bash dirname nproc grep ls cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
printf '#!/bin/sh\necho 0\n' >"$bin/id"
printf '#!/bin/sh\necho i386\n' >"$bin/dpkg"
# Every package is installed but valgrind.
printf '#!/bin/sh\nfor last; do :; done\n[ "$last" = valgrind ] || printf "install ok installed"\n' >"$bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = update ] && exit 0\necho "E: Unable to locate package" >&2\nexit 100\n' >"$bin/apt-get"
chmod +x "$bin"/id "$bin"/dpkg "$bin"/dpkg-query "$bin"/apt-get

out="$(PATH="$bin" bash -c "source '$common'; ensure_tools; echo 'the run went on'" 2>&1)"
status=$?
fail=0
[ "$status" -ne 0 ] || { echo "ensure_tools did not stop the run (status $status)"; fail=1; }
case "$out" in *"the run went on"*) echo "the run went on after the failed install"; fail=1 ;; esac
case "$out" in *"not installed: valgrind"*) ;; *) echo "the package left uninstalled is not named"; fail=1 ;; esac
[ "$fail" -eq 0 ] && echo "ensure_tools: a failed install stops the run and names valgrind" || echo "output was: $out"
exit "$fail"
