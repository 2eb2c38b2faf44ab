#!/bin/sh
# Runs a command in an X server of its own, without a window manager.
#   x_server.sh WIDTHxHEIGHT COMMAND...
set -eu
. "$(dirname "$0")/session.sh"
start_x "$1"
shift
"$@"
