# Shared by the scripts beside it and by CI; to be sourced.
# shellcheck shell=bash disable=SC2034

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)

# By their names in Debian 12.
program_packages=(g++ cmake ninja-build qt6-base-dev fonts-dejavu-core)
test_packages=("${program_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool x11-utils)

# Installs those of the given packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here. Going on, but this needs what Debian calls: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing through sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    else
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a preset of CMakePresets.json in build/PRESET.
configure() {
    cmake -S "$root" --preset "$1" >/dev/null
}

# Builds a preset, or only the given target of it.
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}"
}
