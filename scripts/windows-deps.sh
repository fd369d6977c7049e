#!/usr/bin/env bash
# Builds what the Windows program links against, for x86_64-w64-mingw32, from
# Debian's own source packages: qtbase (Core, Gui, Widgets, Test and the
# Windows platform plugin), OpenSSL's libcrypto and SQLCipher. Each part goes
# into a folder of the cache named after its source version and is skipped
# when its stamp is there; a stamp is written only when the part built.
#
#   scripts/windows-deps.sh [crypto|qtbase]   build what is missing (of one
#                                             part), print the folders
#   scripts/windows-deps.sh --check    exit 0 when everything is built, else 1
#   scripts/windows-deps.sh --paths    print the folders of what is built
#
# ZUDA_WINDOWS_DEPS overrides the cache folder
# (default ${XDG_CACHE_HOME:-$HOME/.cache}/zuda-link-windows).
# A clean build takes about half an hour on two cores, almost all of it qtbase.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cache="${ZUDA_WINDOWS_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/zuda-link-windows}"
jobs="${ZUDA_WINDOWS_JOBS:-2}"
toolchain="$top/cmake/mingw-w64-posix.cmake"
cross=x86_64-w64-mingw32

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

# apt-get source needs a deb-src entry; Debian images ship without one.
ensure_sources() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    return
  fi
  echo "== Adding Debian's source lists"
  as_root tee /etc/apt/sources.list.d/zuda-deb-src.sources >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  as_root apt-get update -qq
}

# Source versions Debian lists, newest first. Security updates of OpenSSL
# replace older ones in the archive (and a mirror may list a version it does
# not hold yet), so no version is pinned: the newest one that is already
# built, or else the newest one that can be fetched, is used.
source_versions() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru
}

built() { [ -f "$1/.built" ]; }

# Prints the newest version of a package whose folder "<prefix><version><suffix>"
# is built; fails when there is none.
built_version() {
  local package="$1" prefix="$2" suffix="${3:-}" version
  for version in $(source_versions "$package"); do
    if built "$cache/$prefix$version$suffix"; then
      echo "$version"
      return 0
    fi
  done
  return 1
}

# The folders of a complete set, as shell assignments; fails when a part is
# missing.
print_paths() {
  local qt_version openssl_version sqlcipher_version
  qt_version="$(built_version qt6-base qtbase-)" &&
  openssl_version="$(built_version openssl openssl-)" &&
  sqlcipher_version="$(built_version sqlcipher sqlcipher- "-openssl-$openssl_version")" || return 1
  local qt="$cache/qtbase-$qt_version" openssl="$cache/openssl-$openssl_version"
  local sqlcipher="$cache/sqlcipher-$sqlcipher_version-openssl-$openssl_version"
  printf 'ZUDA_WINDOWS_QT=%q\n' "$qt"
  printf 'ZUDA_WINDOWS_PKG_CONFIG=%q\n' "$openssl/lib/pkgconfig:$sqlcipher/lib/pkgconfig"
  # For CMAKE_FIND_ROOT_PATH: a cross build finds libraries only under its
  # roots, the pkg-config files' too.
  printf 'ZUDA_WINDOWS_ROOTS=%q\n' "$qt;$openssl;$sqlcipher"
}

case "${1:-}" in
  --check) print_paths >/dev/null; exit ;;
  --paths) print_paths; exit ;;
esac

# The cross compilers and what the libraries' own builds run on the host
# (tclsh makes SQLCipher's amalgamation).
ensure_tools() {
  local packages=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix tcl make perl dpkg-dev)
  local missing=() package
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ensure_tools
ensure_sources
mkdir -p "$cache/logs" "$cache/src"

# Fetches and unpacks one source package (Debian's patches applied) into
# $cache/src, trying versions newest first; prints the version it got.
fetch_newest() {
  local package="$1" version upstream
  for version in $(source_versions "$package"); do
    upstream="${version%-*}"
    upstream="${upstream#*:}"
    if [ -d "$cache/src/$package-$upstream" ] ||
       (cd "$cache/src" && apt-get source -qq "$package=$version" >>"$cache/logs/fetch-$package.log" 2>&1); then
      echo "$version"
      return 0
    fi
  done
  echo "apt-get source $package failed for every listed version (see $cache/logs/fetch-$package.log)" >&2
  return 1
}

source_folder() {
  local upstream="${2%-*}"
  echo "$cache/src/$1-${upstream#*:}"
}

build_openssl() {
  local version dir src work
  if version="$(built_version openssl openssl-)"; then
    openssl_dir="$cache/openssl-$version"
    return
  fi
  version="$(fetch_newest openssl)" || return 1
  echo "== libcrypto $version"
  openssl_dir="$cache/openssl-$version"
  src="$(source_folder openssl "$version")"
  work="$cache/work/openssl"
  rm -rf "$work" "$openssl_dir"
  mkdir -p "$work"
  cp -a "$src/." "$work/"
  # (A subshell on the left of || runs without errexit, hence the && chain.)
  (
    cd "$work" &&
    ./Configure mingw64 no-shared no-asm no-tests no-engine no-module \
      --cross-compile-prefix="$cross-" --prefix="$openssl_dir" --libdir=lib &&
    make build_generated &&
    make -j"$jobs" libcrypto.a
  ) >"$cache/logs/openssl.log" 2>&1 || {
    echo "libcrypto failed (see $cache/logs/openssl.log)" >&2
    return 1
  }
  mkdir -p "$openssl_dir/lib"
  cp "$work/libcrypto.a" "$openssl_dir/lib/"
  cp -a "$work/include" "$openssl_dir/"
  rm -rf "$work"
  touch "$openssl_dir/.built"
}

build_sqlcipher() {
  local version src work sqlcipher_dir
  # SQLCipher is linked with one libcrypto and its folder says which.
  local suffix="-openssl-${openssl_dir##*/openssl-}"
  built_version sqlcipher sqlcipher- "$suffix" >/dev/null && return
  version="$(fetch_newest sqlcipher)" || return 1
  case "$version" in 3.4.1*) ;; *) echo "sqlcipher $version: this build is made for 3.4.1" >&2; return 1 ;; esac
  echo "== SQLCipher $version"
  sqlcipher_dir="$cache/sqlcipher-$version$suffix"
  src="$(source_folder sqlcipher "$version")"
  work="$cache/work/sqlcipher"
  rm -rf "$work" "$sqlcipher_dir"
  mkdir -p "$work" "$sqlcipher_dir/lib" "$sqlcipher_dir/include/sqlcipher"
  cp -a "$src/." "$work/"
  # The amalgamation is generated by host tools; only its compile is crossed.
  (
    cd "$work" &&
    ./configure --disable-tcl --enable-tempstore=yes CFLAGS="-DSQLITE_HAS_CODEC" &&
    make sqlite3.c &&
    $cross-gcc-posix -c -O2 -DSQLITE_HAS_CODEC -DSQLCIPHER_CRYPTO_OPENSSL -DSQLITE_TEMP_STORE=2 \
      -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -I"$openssl_dir/include" \
      -o sqlite3.o sqlite3.c &&
    $cross-ar rcs libsqlcipher.a sqlite3.o
  ) >"$cache/logs/sqlcipher.log" 2>&1 || {
    echo "SQLCipher failed (see $cache/logs/sqlcipher.log)" >&2
    return 1
  }
  cp "$work/libsqlcipher.a" "$sqlcipher_dir/lib/"
  cp "$work/sqlite3.h" "$sqlcipher_dir/include/sqlcipher/"
  rm -rf "$work"
  touch "$sqlcipher_dir/.built"
}

build_qtbase() {
  local version src work qt_dir
  built_version qt6-base qtbase- >/dev/null && return
  version="$(fetch_newest qt6-base)" || return 1
  case "$version" in 6.4.2*) ;; *) echo "qt6-base $version: this build is made for 6.4.2" >&2; return 1 ;; esac
  echo "== qtbase $version (about 25 minutes on two cores)"
  qt_dir="$cache/qtbase-$version"
  src="$(source_folder qt6-base "$version")"
  work="$cache/work/qtbase"
  # A build that was cut off goes on where it stopped: ninja redoes only
  # what is missing.
  rm -rf "$qt_dir"
  mkdir -p "$work"
  # Host tools (moc, rcc, uic) come from Debian's own Qt of the same version.
  # The +dfsg source has no WinTab headers, hence no tablet events; direct2d
  # stays on because the Windows plugin does not link without it in 6.4.2.
  # OpenGL is off through the configure input: with only the feature off,
  # dynamic OpenGL stays on and the Windows plugin does not compile.
  {
    cmake -S "$src" -B "$work" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DCMAKE_INSTALL_PREFIX="$qt_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
      -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
      -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
      -DFEATURE_vulkan=OFF \
      -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF \
      -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
      -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
      -DFEATURE_openssl=OFF -DINPUT_openssl=no &&
    ninja -C "$work" -j"$jobs" &&
    ninja -C "$work" install
  } >"$cache/logs/qtbase.log" 2>&1 || {
    echo "qtbase failed (see $cache/logs/qtbase.log)" >&2
    return 1
  }
  rm -rf "$work"
  touch "$qt_dir/.built"
}

# pkg-config files as the Linux packages have them, so the program's CMake
# finds both libraries the same way on both systems. Written on every run:
# they name the folders, which a moved cache changes.
write_pkgconfig() {
  local sqlcipher_dir
  sqlcipher_dir="$cache/sqlcipher-$(built_version sqlcipher sqlcipher- "-openssl-${openssl_dir##*/openssl-}")-openssl-${openssl_dir##*/openssl-}"
  mkdir -p "$openssl_dir/lib/pkgconfig" "$sqlcipher_dir/lib/pkgconfig"
  # A static libcrypto needs these Windows libraries behind it.
  local system_libraries="-lws2_32 -lcrypt32 -lgdi32 -luser32 -ladvapi32"
  cat >"$openssl_dir/lib/pkgconfig/libcrypto.pc" <<PC
prefix=$openssl_dir
Name: libcrypto
Description: OpenSSL's crypto library, static, for Windows
Version: ${openssl_dir##*/openssl-}
Libs: -L\${prefix}/lib -lcrypto $system_libraries
Cflags: -I\${prefix}/include
PC
  cat >"$sqlcipher_dir/lib/pkgconfig/sqlcipher.pc" <<PC
prefix=$sqlcipher_dir
Name: SQLCipher
Description: SQLCipher, static, for Windows
Version: 3.4
Libs: -L\${prefix}/lib -lsqlcipher -L$openssl_dir/lib -lcrypto $system_libraries
Cflags: -I\${prefix}/include -I$openssl_dir/include
PC
}

# One build of a part at a time: a second run waits for the first and then
# finds the part built.
locked() {
  local part="$1"
  shift
  (
    flock 9
    "$@"
  ) 9>"$cache/.lock-$part"
}

# The parts to build: all by default; "crypto" (libcrypto and SQLCipher) or
# "qtbase" alone lets both builds run side by side.
parts="${1:-all}"
failed=0
if [ "$parts" = all ] || [ "$parts" = crypto ]; then
  if locked openssl build_openssl && openssl_dir="$cache/openssl-$(built_version openssl openssl-)" &&
     locked sqlcipher build_sqlcipher; then
    write_pkgconfig
  else
    failed=1
  fi
fi
if [ "$parts" = all ] || [ "$parts" = qtbase ]; then
  locked qtbase build_qtbase || failed=1
fi
[ "$failed" -eq 0 ] || exit 1
print_paths || true
