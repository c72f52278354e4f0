#!/usr/bin/env bash
# Fails on an include that points up the layers of src/ (see docs/architecture.md):
#   engine < platform < state, services < run, player < menus, progression, shop, online < editor < app
# Folders of one rank may include each other.
set -euo pipefail
cd "$(dirname "$0")/../.."
declare -A rank=([engine]=0 [platform]=1 [state]=2 [services]=2 [run]=3 [player]=3
    [menus]=4 [progression]=4 [shop]=4 [online]=4 [editor]=5 [app]=6)
bad=0
while IFS= read -r line; do
    file="${line%%:*}"
    rest="${line#*:}"
    included="$(sed -E 's/.*#include[[:space:]]*"([^"/]+)\/.*/\1/' <<<"$rest")"
    from="$(cut -d/ -f2 <<<"$file")"
    [ -n "${rank[$included]+x}" ] || continue
    [ -n "${rank[$from]+x}" ] || { echo "layers: $file is in no known layer"; bad=1; continue; }
    if [ "${rank[$included]}" -gt "${rank[$from]}" ]; then
        echo "layers: $file includes $included/, which is above $from/"
        bad=1
    fi
done < <(git grep -nE '^[[:space:]]*#include[[:space:]]*"' -- 'src/' | sed -E 's/^([^:]+):[0-9]+:/\1:/')
[ "$bad" -eq 0 ] && echo "layers: every include points down"
exit "$bad"
