#!/usr/bin/env bash
# The main job: the host stand-in driving the plug-in on the embedded demo database.
set -euo pipefail
build=$1
shift || true
echo "The demo is not built yet." >&2
exit 1
