#!/usr/bin/env bash
# Fails when a caption of the program is missing from a translation file or not translated:
# lupdate gathers the captions of the tree into copies of the files and no entry may stay unfinished.
set -euo pipefail
ROOT=$1
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$ROOT"/translations/dazizura_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$LUPDATE" -silent -locations none -no-obsolete "$ROOT/src" -ts "$copy"
  # Unfinished entries: new captions, or captions whose source text changed.
  missing=$(/usr/bin/python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for ctx in ET.parse(sys.argv[1]).getroot().findall('context'):
    for m in ctx.findall('message'):
        t = m.find('translation')
        if t.get('type') == 'unfinished' or not (t.text or '').strip():
            print(f"{ctx.find('name').text}: '{m.find('source').text}'")
PY
)
  if [ -n "$missing" ]; then
    echo "$(basename "$ts"): captions without a translation (run scripts/update-translations, then translate):"
    echo "$missing"
    status=1
  fi
  if ! diff -q "$ts" "$copy" >/dev/null; then
    echo "$(basename "$ts") is not up to date with the sources (run scripts/update-translations):"
    diff "$ts" "$copy" | head -40
    status=1
  fi
done
exit $status
