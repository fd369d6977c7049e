#!/usr/bin/env bash
# Brings the translations in resources/translations/ in line with the code:
# a text new in the code is added as unfinished, a text gone from it is
# dropped, a translated one is kept. Run it after adding or changing a text a
# person reads, then translate the unfinished entries (Qt Linguist, or any
# text editor: see docs/translating.md). The test translations_complete fails
# until both are done.
#
# scripts/update-translations.sh [LANGUAGE_FILE.ts...]   (default: every one)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

lupdate="$(command -v lupdate || true)"
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  echo "lupdate not found: install qt6-l10n-tools (scripts/setup.sh does)" >&2
  exit 1
fi

if [ $# -eq 0 ]; then
  set -- resources/translations/zuda-link_*.ts
fi
# The folders whose texts a person reads; the tests and the tools are left out.
exec "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I "$top" \
  $(bash scripts/translated-folders.sh) -ts "$@"
