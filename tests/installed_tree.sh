#!/bin/sh
# Installs the build into a scratch prefix, as `cmake --install` does for a
# user or a package, and checks that a desktop finds what it needs there:
# the program, its desktop entry and catalogue entry (both valid), and its
# icon in the hicolor theme at every size. Then the installed program must
# refuse to start without a display in one clear line.
#   installed_tree.sh CMAKE BUILD_DIR APP_ID "ICON_SIZES"
set -eu
cmake=$1
build=$2
id=$3
icon_sizes=$4
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
icons=""
for size in $icon_sizes; do
    icons="$icons share/icons/hicolor/${size}x${size}/apps/$id.png"
done
for file in bin/typorium share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg $icons share/doc/typorium/copyright; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file" >&2
        exit 1
    fi
done
# The desktop entry's icon and launcher name what was installed.
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -qx "Exec=typorium" "$share/applications/$id.desktop"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
"$here/no_display.sh" "$prefix/bin/typorium"
echo "installed tree complete"
