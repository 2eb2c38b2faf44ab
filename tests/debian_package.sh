#!/bin/sh
# Packs the build as a Debian package and checks what apt will see: its
# name and version, run-time dependencies found by dpkg-shlibdeps, and the
# desktop files in it.
#   debian_package.sh CPACK BUILD_DIR VERSION APP_ID
set -eu
cpack=$1
build=$2
version=$3
id=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/typorium_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = typorium ]
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    case "$depends" in
    *"$library "*) ;;
    *) echo "Depends lacks $library: $depends" >&2; exit 1 ;;
    esac
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/typorium ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg; do
    echo "$contents" | grep -q " $file\$" || { echo "not in the package: $file" >&2; exit 1; }
done
echo "$(basename "$deb"): Depends: $depends"
