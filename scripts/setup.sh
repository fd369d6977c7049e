#!/usr/bin/env bash
# Installs the Debian packages the build, the program, the tests and the
# packaging need, skipping those already present. With --fuzz also clang and
# its sanitizer runtimes for the fuzz targets, with --windows what the
# Windows build, its libraries, its installer and Wine need (scripts/ci.sh
# gives both).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  # lupdate and lrelease, CMake's commands for them, and Qt's own texts (the
  # message boxes' buttons) in the users' languages.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libsqlcipher-dev
  # Unpacks the deflated entries of a catalogue handed out as a .zip.
  zlib1g-dev
  # The crypto library it uses, to derive its key once and keep it.
  libssl-dev
  # The shell, to make a catalogue the way its makers do in one test.
  sqlcipher
  # Liberation Sans has Arial's metrics, for the window's pixel layout; the
  # second face has the CJK characters of the About box.
  fonts-liberation fonts-wqy-microhei
  xvfb xauth
  dpkg-dev lintian desktop-file-utils file
)

for option in "$@"; do
  case "$option" in
    # libFuzzer and its sanitizer runtimes.
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # The cross compilers (POSIX threads for the program and its libraries,
    # the default flavour for the serial layer's test), what the libraries'
    # builds run on the host (tclsh makes SQLCipher's amalgamation), zlib for
    # the catalogue's .zip files, Wine
    # (64-bit only: the installer is a 64-bit one), and the installer's maker.
    --windows) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64
                          libz-mingw-w64-dev tcl make perl wine wine64 nsis) ;;
    *) echo "usage: $0 [--fuzz] [--windows]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
