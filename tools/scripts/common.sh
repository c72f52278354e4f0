# Shared by ./play and ./check: installs what packages.txt lists and is missing, then configures.
# shellcheck shell=bash

fq_root() { cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd; }

fq_install_packages() {
    local root="$1" missing=() pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="${pkg//[[:space:]]/}"
        [ -n "$pkg" ] || continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done <"$root/packages.txt"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

fq_jobs() {
    local cores
    cores=$(nproc 2>/dev/null || echo 4)
    echo $((cores > 2 ? cores - 1 : cores))
}

fq_build() {
    local root="$1" preset="$2"
    shift 2
    cmake --preset "$preset" -S "$root" >/dev/null && cmake --build --preset "$preset" -j "$(fq_jobs)" "$@"
}
