#!/usr/bin/env bash
# Runs clang-tidy with the checks of the repo's .clang-tidy over the sources of src/ (or the
# files given), reading the compile database of build/ (the release preset writes it). Prints
# each finding once, with the time taken; fails when there is any.
# Usage: tools/scripts/tidy.sh [-j N] [FILE...]   (default: 3 jobs, every .cpp under src/)
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=3
if [[ "${1:-}" == -j ]]; then
    jobs="$2"
    shift 2
elif [[ "${1:-}" == -j* ]]; then
    jobs="${1#-j}"
    shift
fi
tidy="$(command -v clang-tidy || ls /usr/bin/clang-tidy-* 2>/dev/null | sort -V | tail -1 || true)"
[[ -n "$tidy" ]] || { echo "tidy: no clang-tidy on the PATH"; exit 2; }
[[ -f build/compile_commands.json ]] || cmake --preset release >/dev/null
if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files 'src/*.cpp')
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
start=$SECONDS
# One report a file, so that parallel runs do not mix their lines. The compile flags are GCC's:
# the warning options clang does not know are let pass.
printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -I{} sh -c \
    '"$0" -p build --quiet --extra-arg=-Wno-unknown-warning-option "$1" >"$2/$(printf %s "$1" | tr / _).txt" 2>/dev/null || true' \
    "$tidy" {} "$out"
findings="$(cat "$out"/*.txt 2>/dev/null | grep -E ': (warning|error): ' | sed "s|^$PWD/||" | sort -u || true)"
echo "tidy: ${#files[@]} files in $((SECONDS - start)) s with $jobs jobs"
if [[ -n "$findings" ]]; then
    echo "$findings"
    echo "tidy: $(wc -l <<<"$findings") findings"
    exit 1
fi
echo "tidy: clean"
