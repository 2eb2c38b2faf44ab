#!/bin/sh
# Installs the bench font set (the Debian packages listed in fonts.txt,
# about 2,400 families). Packages that the mirror does not have are named
# and skipped, so that the rest still installs.
set -eu
cd "$(dirname "$0")"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
wanted=$(grep -v '^#' fonts.txt | tr -s ' \n' ' ')
available=""
missing=""
for package in $wanted; do
    if apt-cache show "$package" >/dev/null 2>&1; then
        available="$available $package"
    else
        missing="$missing $package"
    fi
done
[ -z "$missing" ] || echo "Not on the mirror, skipped:$missing"
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $available
fc-cache -f >/dev/null
echo "$(fc-list : family | wc -l) families' entries installed"
