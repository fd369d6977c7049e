#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh Wine prefix and checks
# what a user gets: the program folder under Program Files holding exactly the
# archive's files, the Start-menu entry for the window, the entry in the list
# of installed programs (the Uninstall registry key). Then it runs the
# installed programs: the command line against the simulated ESC on COM1
# (identify, then a write compared byte for byte with the file) and the window
# as the Start menu starts it (it opens, with the size the window's check saw,
# and ends when closed). Last it uninstalls silently and finds nothing of the
# program left: no file, no Start-menu entry, no registry entry.
#
#   scripts/test-windows-installer.sh SETUP.EXE ARCHIVE.ZIP CABLE_PROGRAM WINDOW_PROBE "W x H"
#
# scripts/test-windows-app.sh runs it with what it built. CABLE_PROGRAM is
# the native zuda-demo-cable, WINDOW_PROBE the test build's window-probe.exe.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 5 ] || { echo "usage: $0 SETUP.EXE ARCHIVE.ZIP CABLE_PROGRAM WINDOW_PROBE \"W x H\"" >&2; exit 2; }
installer="$(realpath "$1")"
archive="$(realpath "$2")"
cable_program="$3"
probe="$(realpath "$4")"
window_size="$5"
source "$top/scripts/wine-common.sh"
started=$SECONDS

# A prefix made once per Wine version and never run in: each test works on a
# copy of it, so the program is installed where it never was.
cross="$top/build-windows"
template="$cross/wine-clean-prefix"
if ! prefix_is_current "$template"; then
  echo "== A clean Wine prefix"
  make_prefix "$template" "$cross/wine-clean-prefix.log" ||
    { echo "Wine could not set up a prefix (see $cross/wine-clean-prefix.log)" >&2; exit 1; }
fi
run="$(mktemp -d "${TMPDIR:-/tmp}/zuda-installer.XXXXXX")"
export WINEPREFIX="$run/prefix"
cp -a "$template" "$WINEPREFIX"
trap end_run EXIT
# One display for every program in the prefix: Wine's desktop process starts
# with the first program and keeps the display it found, so a window program
# started later without one of its own would get none.
start_display "$run/xvfb.log"
export DISPLAY="$display"
# A server of our own, its output in a log: one started by a program would
# hold that program's output pipe open. It stays 5 s after the last program,
# so that waiting for its end (below) is short.
# (One still running, or just ending, serves as well.)
start_server() { wineserver -p 5 >>"$run/wineserver.log" 2>&1 || true; }
start_server

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Zuda Link"
installed_windows='C:\Program Files\Zuda Link'
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zuda Link.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZudaLink'

# The program's traces anywhere in the prefix: its files and folders, and
# registry entries that name it. Empty before the install and after the
# uninstall.
traces() {
  (cd "$drive_c" && find . -iname '*zuda*' | LC_ALL=C sort)
  grep -il -e 'zuda link' -e 'zudalink' -e 'zuda-link' "$WINEPREFIX"/*.reg 2>/dev/null | sed 's|.*/|registry: |' || true
}

# Waits for every program in the prefix to end (the uninstaller's copy of
# itself too) and the server with them, which saves the registry to its
# files; then starts a server again.
flush_registry() { timeout 60 wineserver -w >/dev/null 2>&1 || true; start_server; }

echo "== Silent install ($(basename "$installer"), $(stat -c %s "$installer") bytes)"
[ -z "$(traces)" ] || fail "the fresh prefix already holds traces of the program: $(traces)"
status=0
timeout --kill-after=10 300 wine "$installer" /S >"$run/install.log" 2>&1 || status=$?
flush_registry
[ "$status" -eq 0 ] || fail "the installer ended with $status"

# The folder holds the archive's files and the uninstaller, nothing else.
mkdir "$run/unpacked"
(cd "$run/unpacked" && cmake -E tar xf "$archive")
(cd "$run/unpacked/zuda-link" && find . -type f | LC_ALL=C sort) >"$run/archive-files.txt"
echo "./uninstall.exe" >>"$run/archive-files.txt"
LC_ALL=C sort -o "$run/archive-files.txt" "$run/archive-files.txt"
if [ -d "$installed" ]; then
  (cd "$installed" && find . -type f | LC_ALL=C sort) >"$run/installed-files.txt"
  if cmp -s "$run/archive-files.txt" "$run/installed-files.txt"; then
    echo "installed: $installed_windows, $(wc -l <"$run/installed-files.txt") files, the archive's and the uninstaller"
  else
    fail "the installed files differ from the archive's (and the uninstaller):"
    diff "$run/archive-files.txt" "$run/installed-files.txt" >&2 || true
  fi
  for file in $(cd "$run/unpacked/zuda-link" && find . -type f); do
    cmp -s "$run/unpacked/zuda-link/$file" "$installed/$file" || fail "installed $file differs from the archive's"
  done
else
  fail "no program folder $installed_windows"
fi

# The Start-menu entry is a shell link to the window program.
if [ -f "$shortcut" ] && grep -aq 'zuda-link.exe' "$shortcut"; then
  echo "Start menu: Zuda Link.lnk, leading to zuda-link.exe"
else
  fail "no Start-menu entry Zuda Link.lnk leading to zuda-link.exe"
fi

# The list of installed programs reads the Uninstall key.
wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' >"$run/uninstall-key.txt" || true
expect_value() {
  local name="$1" value="$2"
  if grep -qF "    $name    REG_SZ    $value" "$run/uninstall-key.txt"; then
    echo "uninstall entry: $name = $value"
  else
    fail "the uninstall entry has no $name \"$value\""
  fi
}
expect_value DisplayName "Zuda Link"
expect_value UninstallString "\"$installed_windows\\uninstall.exe\""
expect_value QuietUninstallString "\"$installed_windows\\uninstall.exe\" /S"
expect_value InstallLocation "$installed_windows"
grep -q "DisplayVersion    REG_SZ    [0-9]" "$run/uninstall-key.txt" || fail "the uninstall entry has no DisplayVersion"

echo "== The installed command line, COM1 on the simulated cable"
firmware=DemoEsc120A_V1_1
cli=(timeout --kill-after=10 120 wine "$installed_windows\\zuda-link-cli.exe")
start_cable "$cable_program" "$run/flash.bin" "$run"
"${cli[@]}" identify --device esc --port COM1 2>"$run/identify.err" | tr -d '\r' | tee "$run/identify.txt" || true
grep -q "^Firmware: *ESC 120A V1.0" "$run/identify.txt" ||
  { fail "the installed identify did not report ESC 120A V1.0"; tr -d '\r' <"$run/identify.err" >&2; }
status=0
"${cli[@]}" write --device esc --port COM1 --firmware "$firmware" </dev/null 2>"$run/write.err" |
  tr -d '\r' >"$run/write.txt" || status=$?
tail -n 1 "$run/write.txt"
[ "$status" -eq 0 ] || { fail "the installed write ended with $status"; tr -d '\r' <"$run/write.err" | tail -n 5 >&2; }
stop_cable "$run"
if cmp -s "$run/flash.bin" "$installed/Firmware/$firmware.zvc"; then
  echo "the ESC's flash equals the installed $firmware.zvc byte for byte"
else
  fail "the ESC's flash differs from $firmware.zvc after the installed write"
fi

echo "== The installed window in Xvfb, started as the Start menu starts it"
status=0
QT_QPA_PLATFORM=windows timeout --kill-after=10 120 wine "$probe" \
  "$installed_windows\\zuda-link.exe" "Zelvonar Zadere TARVO USB Zuda" | tr -d '\r' | tee "$run/probe.txt" || status=$?
[ "$status" -eq 0 ] || fail "the installed window's probe ended with $status"
grep -q "client area $window_size\$" "$run/probe.txt" ||
  fail "the installed window's client area is not $window_size (the 600 x 505 and the menu bar)"

echo "== Silent uninstall"
status=0
# The uninstaller copies itself away and runs from there, so that it can
# delete itself; the server's end is the end of that copy.
timeout --kill-after=10 300 wine "$installed_windows\\uninstall.exe" /S >"$run/uninstall.log" 2>&1 || status=$?
flush_registry
[ "$status" -eq 0 ] || fail "the uninstaller ended with $status"
left="$(traces)"
if [ -n "$left" ]; then
  fail "left behind by the uninstaller:"
  echo "$left" >&2
else
  echo "nothing of the program is left: no file, no Start-menu entry, no registry entry"
fi

echo "== The installer under Wine took $((SECONDS - started)) s"
[ "$failures" -eq 0 ] || { echo "== The installer FAILED $failures check(s)" >&2; exit 1; }
