#!/usr/bin/env bash
# The main job: the host stand-in drives the plug-in on the embedded demo
# database (the application server in process, its demo database in bin/tallyqs).
set -euo pipefail
build=$1
shift || true
bin="$build/bin"
demo="$build/demo"
mkdir -p "$demo"
"$bin/orvasto" --install "$demo/host" --plugin "$bin/FXMR19C.so" --params 796,QVTest60,QVTest60 "$@"
