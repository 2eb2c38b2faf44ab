#!/bin/sh
# Builds Typorium and runs it or its tests, installing whatever Debian
# packages are missing first (with sudo unless run as root).
#   ./dev.sh run    build and start the program
#   ./dev.sh test   build and run every test, then again in the sanitizer
#                   build (clang, ASan+UBSan), which also runs the fuzzers
#                   briefly over their seed corpora
set -eu
cd "$(dirname "$0")"

packages="cmake ninja-build g++ qt6-base-dev qt6-wayland qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libicu-dev pkg-config libgtest-dev libbenchmark-dev libxtst-dev libxdamage-dev
          xvfb xauth x11-utils fonts-dejavu-core fonts-liberation2 fonts-noto-color-emoji
          openbox qt6ct xdotool wmctrl weston dbus-daemon at-spi2-core imagemagick
          desktop-file-utils appstream dpkg-dev file
          clang-14 libclang-rt-14-dev llvm-14 clang-format-14 python3-fonttools poppler-utils locales"

install_missing() {
    missing=""
    for package in $packages; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYPORIUM_BENCH=ON -DTYPORIUM_WERROR=ON >/dev/null
    cmake --build build
}

build_sanitize() {
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTYPORIUM_SANITIZE=ON -DTYPORIUM_FUZZ=ON -DTYPORIUM_BENCH=ON -DTYPORIUM_WERROR=ON >/dev/null
    cmake --build build-sanitize
}

case "${1:-}" in
run)
    install_missing
    build
    exec build/typorium
    ;;
test)
    install_missing
    build
    (cd build && ctest --output-on-failure -j "$(nproc)")
    build_sanitize
    cd build-sanitize && ctest --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
