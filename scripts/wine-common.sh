# Sourced by the scripts that run the Windows build under Wine: one way to
# make a prefix, to put the simulated cable on COM1, to start a virtual
# display, and to tell a step that cannot run from one that failed.

export WINEARCH=win64 WINEDEBUG=-all
# No .NET or HTML engine to install, and no menu entries on the host's
# desktop for the Start-menu entries an installer makes inside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

# cannot_run WHAT REASON...: a check that cannot run here. Under CI=true that
# is a failure: a skip that passes would hide the very machine a new user
# has. Run by hand, it says so and passes.
cannot_run() {
  local what="$1"
  shift
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $what cannot run: $*" >&2
    exit 1
  fi
  echo "== $what SKIPPED: $*"
  exit 0
}

# make_prefix FOLDER LOG: a new prefix whose COM1 leads to the link
# FOLDER/com1-link (mapped in the registry, relative to dosdevices, so a copy
# of the prefix keeps it; a dosdevices link of our own would be replaced when
# the server starts). Stamped with Wine's version, so a newer Wine makes a new
# one. Fails, leaving no half-made folder, when Wine cannot.
make_prefix() {
  local prefix="$1" log="$2"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  if ! WINEPREFIX="$prefix" timeout 300 wineboot -i >"$log" 2>&1 ||
     ! WINEPREFIX="$prefix" timeout 120 wine reg add 'HKLM\Software\Wine\Ports' /v COM1 /t REG_SZ \
         /d '../com1-link' >>"$log" 2>&1; then
    WINEPREFIX="$prefix" timeout 30 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
    return 1
  fi
  WINEPREFIX="$prefix" timeout 30 wineserver -w >/dev/null 2>&1 || true
  prefix_stamp >"$prefix/.prefix-stamp"
}

# What a prefix is made with: this Wine, and COM1's link by that name.
prefix_stamp() { echo "$(wine --version 2>/dev/null) COM1=com1-link"; }

# prefix_is_current FOLDER: made by make_prefix with this Wine.
prefix_is_current() {
  [ -f "$1/.prefix-stamp" ] && [ "$(cat "$1/.prefix-stamp")" = "$(prefix_stamp)" ]
}

# start_cable PROGRAM FLASH WORK: the simulated cable (an ESC of the block
# protocol, whose flash is written to FLASH) on a pseudo-terminal, which
# becomes COM1 of $WINEPREFIX. Sets cable_pid.
start_cable() {
  local program="$1" flash="$2" work="$3" waited=0
  # A fresh file: the wait below must not read the previous cable's line.
  rm -f "$work/cable.out"
  "$program" --esc-blocks --flash-out "$flash" >"$work/cable.out" 2>"$work/cable.err" &
  cable_pid=$!
  until [ -s "$work/cable.out" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 100 ] || { echo "the simulated cable did not start" >&2; cat "$work/cable.err" >&2; return 1; }
  done
  ln -sfn "$(head -n 1 "$work/cable.out")" "$WINEPREFIX/com1-link"
}

stop_cable() {
  local work="$1"
  kill -TERM "$cable_pid"
  wait "$cable_pid" || { echo "the simulated cable failed" >&2; cat "$work/cable.err" >&2; cable_pid=""; return 1; }
  cable_pid=""
}

# start_display LOG: a virtual X display of its own for Wine's windows. Sets
# display and xvfb_pid.
start_display() {
  local log="$1" number=90
  while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
  done
  display=":$number"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$number" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start (see $log)" >&2
  return 1
}

cable_pid=""
xvfb_pid=""
# end_run: ends the cable and the display this script started and the
# prefix's server, and removes the run's folder ($run); the scripts' exit
# trap, whatever ends them.
end_run() {
  [ -z "$cable_pid" ] || kill "$cable_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  cable_pid=""
  xvfb_pid=""
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  [ -z "${run:-}" ] || rm -rf "$run"
}
