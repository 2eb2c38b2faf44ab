#!/bin/sh
# Every C++ source and header of the project is formatted as .clang-format
# says: `clang-format -i` on a file that this names puts it right.
set -eu
clang_format=$1
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' | grep -v '^./build')
[ -n "$files" ] || { echo "no C++ sources found" >&2; exit 1; }
"$clang_format" --dry-run --Werror $files
echo "$(echo "$files" | wc -w) files formatted"
