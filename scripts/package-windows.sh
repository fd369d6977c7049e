#!/usr/bin/env bash
# Packs the Windows program folder (as scripts/test-windows-app.sh puts it
# together) twice: an installer made with NSIS (packaging/windows/zuda-link.nsi)
# and a .zip of the same folder, both named after the version:
#
#   scripts/package-windows.sh FOLDER OUTPUT_FOLDER VERSION
#
# gives OUTPUT_FOLDER/zuda-link-VERSION-windows-x64-setup.exe and
# OUTPUT_FOLDER/zuda-link-VERSION-windows-x64.zip (one folder, zuda-link/).
# Prints both names with their sizes.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 3 ] || { echo "usage: $0 FOLDER OUTPUT_FOLDER VERSION" >&2; exit 2; }
folder="$(cd "$1" && pwd)"
output="$2"
version="$3"
command -v makensis >/dev/null || { echo "makensis is missing: scripts/setup.sh --windows installs it" >&2; exit 1; }
for program in zuda-link.exe zuda-link-cli.exe ProductData.db; do
  [ -f "$folder/$program" ] || { echo "$folder holds no $program" >&2; exit 1; }
done
mkdir -p "$output"
output="$(cd "$output" && pwd)"
name="zuda-link-$version-windows-x64"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The files to install and, in reverse, to remove: each one by name, so the
# uninstaller takes away exactly what the installer put there.
(
  cd "$folder"
  find . -type d | LC_ALL=C sort | while read -r dir; do
    relative="${dir#.}"
    windows="${relative//\//\\}"
    echo "SetOutPath \"\$INSTDIR$windows\""
    find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | while read -r file; do
      echo "File \"$folder/${file#./}\""
    done
  done
) >"$work/files.nsh"
(
  cd "$folder"
  find . -type f | LC_ALL=C sort | while read -r file; do
    relative="${file#./}"
    echo "Delete \"\$INSTDIR\\${relative//\//\\}\""
  done
  # Folders deepest first, the program folder itself last (in the script).
  find . -mindepth 1 -type d | LC_ALL=C sort -r | while read -r dir; do
    relative="${dir#./}"
    echo "RMDir \"\$INSTDIR\\${relative//\//\\}\""
  done
) >"$work/remove.nsh"
size_kb=$(du -sk "$folder" | cut -f1)

installer="$output/$name-setup.exe"
rm -f "$installer"
makensis -V2 -NOCD -DVERSION="$version" -DSOURCE="$folder" -DFILES="$work/files.nsh" \
  -DREMOVE="$work/remove.nsh" -DOUTFILE="$installer" -DSIZE_KB="$size_kb" \
  "$top/packaging/windows/zuda-link.nsi" >"$work/makensis.log" 2>&1 ||
  { cat "$work/makensis.log" >&2; echo "makensis failed" >&2; exit 1; }

# The archive holds the folder as zuda-link/, so unpacking gives one folder.
archive="$output/$name.zip"
rm -f "$archive"
mkdir "$work/archive"
cp -a "$folder" "$work/archive/zuda-link"
(cd "$work/archive" && cmake -E tar cf "$archive" --format=zip zuda-link)

for file in "$installer" "$archive"; do
  printf '%s  %s bytes (%s MiB)\n' "${file##*/}" "$(stat -c %s "$file")" \
    "$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.1f", b / 1048576 }')"
done
