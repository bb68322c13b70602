#!/usr/bin/env bash
# The main job: the host stand-in drives the plug-in on the embedded demo
# database. It exports demo vouchers as PDF and JPG pages (host command 11) and
# prints the approved, unprinted vouchers of two voucher types to the file
# printer (host command 5), one company's with their workflow sign-off lines,
# then says where the files are.
set -euo pipefail
build=$1
shift || true
bin="$build/bin"
demo="$build/demo"
rm -rf "$demo"
mkdir -p "$demo/export" "$demo/spool"

# A fresh copy of the demo database, so every run prints the same vouchers.
"$bin/tallyqs-demodb" --out "$demo/db" >/dev/null
export TALLYQS_DATABASE="$demo/db/system.db"
export KV_SPOOL_DIR="$demo/spool"

company=QVTest60
host() {
  "$bin/orvasto" --install "$demo/host" --plugin "$bin/FXMR19C.so" --params "796,$company,$company" "$@" |
    grep -E '^(OpenForm|typed|ExecuteCommand|dialog)' || true
}

# Kinds of page files: 1 JPG, 3 PDF.
export_voucher() {  # TYPE NUMBER KIND
  echo "== export $1 $2 as $( [ "$3" = 3 ] && echo PDF || echo JPG )"
  host --command 11 --arg "[$1,$2]" --arg "$3" --arg "$demo/export/$1-$2-" --arg 96
}
export_voucher C401 20240301001 3
export_voucher C401 20240301001 1
export_voucher C402 20240310001 3
export_voucher C403 20240315001 1

for type in C401 C403; do
  echo "== print the approved, unprinted $type vouchers"
  host --type "edtTC001=$type" --command 5 --arg false
done

# The second company signs its C402 vouchers off in the workflow system: the
# printed pages carry the sign-off lines.
company=QVTest61
echo "== print the approved, unprinted C402 vouchers of $company, with their workflow sign-off"
host --type edtTC001=C402 --command 5 --arg false

echo
echo "Exported pages:  $demo/export"
ls -1 "$demo/export" | sed 's/^/  /'
echo "Printed jobs:    $demo/spool"
ls -1 "$demo/spool" | sed 's/^/  /'
