# Shared by ./play, ./check and the driver scripts of tools/scripts: installs what packages.txt
# lists and is missing, configures and builds, and starts the driver scripts.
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

# The start of a script that plays the driver from a seed, called from the repo's root with the
# name of its count (whose default the caller has set) and the script's words: reads `--COUNT N`,
# `--seed S` and `--driver PATH` into the variables COUNT, seed and driver (defaults: 1 and the
# release build's driver), and makes a scratch folder, `work`, removed on exit. Any other word,
# or a flag without its value, prints the usage and exits 2; so does a driver that is not there.
fq_driver_script() {
    local count="$1"
    shift
    seed=1
    driver=build/bin/fernquill-driver
    local usage="usage: $0 [--$count N] [--seed S] [--driver PATH]"
    while (($#)); do
        (($# >= 2)) || { echo "$usage"; exit 2; }
        case "$1" in
        "--$count") printf -v "$count" '%s' "$2" ;;
        --seed) seed="$2" ;;
        --driver) driver="$2" ;;
        *) echo "$usage"; exit 2 ;;
        esac
        shift 2
    done
    [[ -x "$driver" ]] || { echo "no driver at $driver"; exit 2; }
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
}
