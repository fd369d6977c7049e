#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with its demo
# catalogue. With a link cable plugged in it talks to the cable; without one
# it starts on a simulated cable with a Program Card and an ESC behind it.
#   --real        the real cable, plugged in or not
#   --simulated   the simulated cable and devices, even with a cable plugged in
#                 (--demo means the same)
#   --esc-blocks  with the simulation: an ESC of the 24-byte block protocol
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"

choice=auto
demo_args=()
for argument in "$@"; do
  case "$argument" in
    --real) choice=real ;;
    --simulated|--demo) choice=simulated ;;
    --esc-blocks) demo_args+=(--esc-blocks) ;;
    *) echo "run.sh: unknown option $argument (--real, --simulated, --esc-blocks)" >&2; exit 2 ;;
  esac
done

# The link cable's USB identifiers, as the program looks for them.
cable_plugged_in() {
  local device
  for device in /sys/bus/usb/devices/*; do
    [ -r "$device/idVendor" ] && [ -r "$device/idProduct" ] || continue
    case "$(cat "$device/idVendor"):$(cat "$device/idProduct")" in
      10c4:ea60|10c8:ea61) return 0 ;;
    esac
  done
  return 1
}

if [ "$choice" = auto ]; then
  if cable_plugged_in; then
    choice=real
    echo "Link cable found: starting the program on it."
  else
    choice=simulated
    echo "No link cable plugged in: starting on a simulated cable with a Program Card and an ESC behind it."
    echo "(Choose a device in the Device menu. Use --real to wait for a real cable instead.)"
  fi
fi

program=("$top/build/bin/zuda-link")
if [ "$choice" = simulated ]; then
  program=("$top/build/bin/zuda-demo" "${demo_args[@]}")
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting on a virtual one (Xvfb). Stop with Ctrl-C."
  exec xvfb-run -a "${program[@]}"
fi
exec "${program[@]}"
