#!/bin/sh
# The toolkit is the controls' contract over Qt: no file under toolkit/
# includes the program's policy (which fonts, how a specimen is drawn,
# stars, sheets, a family's details), which reaches the controls through
# their hooks instead.
set -eu
cd "$(dirname "$0")/.."
[ -d toolkit ] || { echo "no toolkit/ found" >&2; exit 1; }
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\./)?(\.\./)?(fonts|font_browser|stars|sheets|font_details)/' toolkit; then
    echo "toolkit/ includes the files above from outside the toolkit" >&2
    exit 1
fi
echo "toolkit/ includes nothing of the program's policy"
