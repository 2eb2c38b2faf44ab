#!/bin/sh
# Installs the build into a scratch prefix, as `cmake --install` does for a
# user or a package, and checks that a desktop finds what it needs there:
# the program, its desktop entry and catalogue entry (both valid), and its
# icon in the hicolor theme at every size. Then the installed program must
# refuse to start without a display in one clear line.
set -eu
cmake=$1
build=$2
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
id=org.example.Typorium
share=$prefix/share
for file in bin/typorium share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
            share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/64x64/apps/$id.png \
            share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
            share/doc/typorium/copyright; do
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
