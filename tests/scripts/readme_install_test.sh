#!/usr/bin/env bash
# The README's install step names exactly the Debian packages that
# scripts/common.sh's ensure_tools installs: each package it adds to its
# missing list, and python3-NAME for each Python module it imports.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/../.."
common="$root/scripts/common.sh"
script_list="$( (sed -n '/^ensure_tools()/,/^}/p' "$common" | grep -o 'missing="$missing [^"$]*"' |
    sed 's/^missing="$missing //; s/"$//'
    sed -n 's/^ *for module in \(.*\); do$/\1/p' "$common" | tr ' ' '\n' | sed '/^$/d; s/_/-/g; s/^/python3-/') |
    LC_ALL=C sort -u)"
# The README's first line that installs, with its continued lines joined.
readme_list="$(sed -n '/^sudo apt-get install/,/[^\\]$/p' "$root/README.md" | sed -n '1,/[^\\]$/p' | tr -d '\\' |
    sed 's/^sudo apt-get install//' | tr ' ' '\n' | sed '/^$/d' | LC_ALL=C sort -u)"
if [ -z "$script_list" ] || [ -z "$readme_list" ]; then
    echo "no packages found: ensure_tools gave $(echo "$script_list" | grep -c .), the README $(echo "$readme_list" | grep -c .)"
    exit 1
fi
if [ "$script_list" != "$readme_list" ]; then
    echo "the README's install step and ensure_tools differ (< ensure_tools, > README):"
    diff <(echo "$script_list") <(echo "$readme_list")
    exit 1
fi
echo "the README's install step names the $(echo "$script_list" | wc -l) packages ensure_tools installs"
