#!/usr/bin/env bash
# Builds what the Windows program links against, for x86_64-w64-mingw32, from
# Debian's own source packages: qtbase (Core, Gui, Widgets, Test and the
# Windows platform plugin, nothing else), OpenSSL's libcrypto and SQLCipher.
# Each part goes into a folder of the cache named after its source version
# and its recipe (a hash of the configure line, the compiler and this
# script's build steps), so a changed recipe builds anew instead of reusing a
# folder made another way. Each folder holds a MANIFEST: the source package,
# its version and the checksum of its .dsc, the configure line, the compiler,
# how long the build took, and a checksum of every installed file. A part
# counts as built only when its manifest is there, names the current recipe
# and its checksum matches the files.
#
#   scripts/windows-deps.sh [crypto|qtbase]   build what is missing (of one
#                                             part), print the folders
#   scripts/windows-deps.sh --check    exit 0 when everything is built, else 1
#   scripts/windows-deps.sh --paths    print the folders of what is built
#   scripts/windows-deps.sh --fetch    install the tools and fetch the sources
#                                      of what is missing; build nothing
#
# ZUDA_WINDOWS_DEPS overrides the cache folder
# (default ${XDG_CACHE_HOME:-$HOME/.cache}/zuda-link-windows),
# ZUDA_WINDOWS_JOBS the number of compile jobs (default 2).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cache="${ZUDA_WINDOWS_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/zuda-link-windows}"
jobs="${ZUDA_WINDOWS_JOBS:-2}"
toolchain="$top/cmake/mingw-w64-posix.cmake"
cross=x86_64-w64-mingw32

# --- the recipes ---------------------------------------------------------------

# libcrypto alone, static: SQLCipher's cipher and key derivation and the
# program's own key derivation are all it is used for (AES, SHA-1, HMAC,
# PBKDF2 and the random generator), so the other algorithms, the public-key
# schemes and the protocols' helpers are left out.
openssl_configure=(mingw64 no-shared no-asm no-tests no-engine no-module no-legacy no-ui-console
                   no-aria no-bf no-blake2 no-camellia no-cast no-chacha no-cmac no-cms no-comp no-ct
                   no-des no-dgram no-dh no-dsa no-ec no-gost no-idea no-md4 no-mdc2 no-ocb no-ocsp
                   no-poly1305 no-rc2 no-rc4 no-rmd160 no-scrypt no-seed no-siphash no-siv no-sm2 no-sm3
                   no-sm4 no-srp no-srtp no-ts no-whirlpool no-sock)

# SQLCipher's amalgamation, compiled once with these definitions.
sqlcipher_defines=(-DSQLITE_HAS_CODEC -DSQLCIPHER_CRYPTO_OPENSSL -DSQLITE_TEMP_STORE=2
                   -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION)

# qtbase cut down to what the two programs use: Core, Gui, Widgets, Test and
# the Windows platform plugin, release only, optimised for size, no
# examples, tests or benchmarks. The first build of the libraries has to fit
# beside a whole CI run on a two-core machine, so every module and feature
# the programs never reach is left out:
# - modules: network, sql, dbus, printsupport, xml, concurrent, OpenGL and
#   Vulkan. OpenGL goes through the configure input: with only the feature
#   off, dynamic OpenGL stays on and the Windows plugin does not compile.
# - the bundled libraries the programs do not need: HarfBuzz (text is shaped
#   by the system's font engine; the window shows Latin and CJK text, which
#   needs no OpenType shaping), FreeType (Windows draws with its own fonts),
#   libjpeg, GIF, ICO, ICU, zstd; PNG, zlib, PCRE2 and double-conversion stay,
#   built in. The +dfsg source has no WinTab headers, hence no tablet events.
# - the Direct2D platform plugin (direct2d1_1; Direct2D itself stays, the
#   Windows plugin's DirectWrite font engine is built on it).
# - Core: time zones, the non-Gregorian calendars, shared memory, system
#   semaphores, the command-line parser.
# - Gui: PDF, Markdown and ODF writing.
# - Widgets: the widgets and dialogs the window never shows (the input
#   dialog stays: the Windows style's header includes it).
qtbase_features=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_optimize_size=ON
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_openssl=OFF -DINPUT_openssl=no
  -DFEATURE_harfbuzz=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_timezone=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_jalalicalendar=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
  -DFEATURE_commandlineparser=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_wizard=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_toolbox=OFF -DFEATURE_undoview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_commandlinkbutton=OFF
)

compiler_version() { "$cross-gcc-posix" -dumpfullversion 2>/dev/null || echo unknown; }

# A short name for a recipe: what is built, how, and with which compiler.
# The cross-compiler's version counts because the libraries' C++ ABI is its.
recipe_hash() {
  { printf '%s\n' "$@"; compiler_version; cat "$toolchain"; } | sha256sum | cut -c1-10
}
openssl_recipe="$(recipe_hash openssl "${openssl_configure[@]}")"
sqlcipher_recipe="$(recipe_hash sqlcipher "${sqlcipher_defines[@]}")"
qtbase_recipe="$(recipe_hash qtbase "${qtbase_features[@]}")"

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
# built, or else the newest one that can be fetched, is used, and the
# manifest records which.
source_versions() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru
}

# The checksum of every file under a folder but the manifest, by path.
tree_checksum() {
  (cd "$1" && find . -type f ! -name MANIFEST -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
}

# Built means: a manifest for this recipe whose checksum the files match.
built() {
  local folder="$1" recipe="$2" sum
  [ -f "$folder/MANIFEST" ] || return 1
  grep -qx "recipe: $recipe" "$folder/MANIFEST" || return 1
  sum="$(sed -n 's/^files-sha256: //p' "$folder/MANIFEST")"
  [ -n "$sum" ] && [ "$sum" = "$(tree_checksum "$folder")" ]
}

# Prints the newest version of a package whose folder "<prefix><version><suffix>"
# is built with the recipe; fails when there is none.
built_version() {
  local package="$1" prefix="$2" suffix="$3" recipe="$4" version
  for version in $(source_versions "$package"); do
    if built "$cache/$prefix$version$suffix" "$recipe"; then
      echo "$version"
      return 0
    fi
  done
  return 1
}

openssl_built_version() { built_version openssl openssl- "-$openssl_recipe" "$openssl_recipe"; }

# The folders of a complete set, as shell assignments; fails when a part is
# missing.
print_paths() {
  local qt_version openssl_version sqlcipher_version
  qt_version="$(built_version qt6-base qtbase- "-$qtbase_recipe" "$qtbase_recipe")" &&
  openssl_version="$(openssl_built_version)" &&
  sqlcipher_version="$(built_version sqlcipher sqlcipher- \
    "-$sqlcipher_recipe-openssl-$openssl_version-$openssl_recipe" "$sqlcipher_recipe")" || return 1
  local qt="$cache/qtbase-$qt_version-$qtbase_recipe" openssl="$cache/openssl-$openssl_version-$openssl_recipe"
  local sqlcipher="$cache/sqlcipher-$sqlcipher_version-$sqlcipher_recipe-openssl-$openssl_version-$openssl_recipe"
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
# (tclsh makes SQLCipher's amalgamation; Qt's host tools come from Debian's
# own Qt of the same version).
ensure_tools() {
  local packages=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev tcl make perl dpkg-dev
                  cmake ninja-build qt6-base-dev qt6-base-dev-tools)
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

# Writes the manifest last: a folder without one is never taken for built.
write_manifest() {
  local folder="$1" package="$2" version="$3" recipe="$4" seconds="$5" configure="$6"
  local dsc="$cache/src/${package}_${version#*:}.dsc" files
  # Before the manifest is begun: its own file must not count.
  files="$(tree_checksum "$folder")"
  {
    echo "part: ${folder##*/}"
    echo "source: $package $version (Debian)"
    echo "dsc-sha256: $( [ -f "$dsc" ] && sha256sum "$dsc" | cut -d' ' -f1 || echo unknown)"
    echo "compiler: $cross-gcc-posix $(compiler_version)"
    echo "configure: $configure"
    echo "built: $(date -u +%Y-%m-%dT%H:%M:%SZ) in ${seconds} s with $jobs jobs"
    echo "recipe: $recipe"
    echo "files-sha256: $files"
  } >"$folder/MANIFEST.new"
  mv "$folder/MANIFEST.new" "$folder/MANIFEST"
}

build_openssl() {
  local version src work started=$SECONDS
  if version="$(openssl_built_version)"; then
    openssl_dir="$cache/openssl-$version-$openssl_recipe"
    return
  fi
  version="$(fetch_newest openssl)" || return 1
  echo "== libcrypto $version"
  openssl_dir="$cache/openssl-$version-$openssl_recipe"
  src="$(source_folder openssl "$version")"
  work="$cache/work/openssl"
  rm -rf "$work" "$openssl_dir"
  mkdir -p "$work"
  cp -a "$src/." "$work/"
  # (A subshell on the left of || runs without errexit, hence the && chain.)
  (
    cd "$work" &&
    ./Configure "${openssl_configure[@]}" \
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
  openssl_version="$version" write_pkgconfig_openssl
  write_manifest "$openssl_dir" openssl "$version" "$openssl_recipe" $((SECONDS - started)) \
    "./Configure ${openssl_configure[*]} --cross-compile-prefix=$cross- && make libcrypto.a"
}

# A static libcrypto needs these Windows libraries behind it.
system_libraries="-lws2_32 -lcrypt32 -lgdi32 -luser32 -ladvapi32"

# pkg-config files as the Linux packages have them, so the program's CMake
# finds both libraries the same way on both systems. They name their folder
# relative to themselves (pcfiledir), so the cache can move.
write_pkgconfig_openssl() {
  mkdir -p "$openssl_dir/lib/pkgconfig"
  cat >"$openssl_dir/lib/pkgconfig/libcrypto.pc" <<PC
prefix=\${pcfiledir}/../..
Name: libcrypto
Description: OpenSSL's crypto library, static, for Windows
Version: ${openssl_version%%-*}
Libs: -L\${prefix}/lib -lcrypto $system_libraries
Cflags: -I\${prefix}/include
PC
}

build_sqlcipher() {
  local version src work sqlcipher_dir started=$SECONDS
  # SQLCipher is linked with one libcrypto and its folder says which.
  local suffix="-$sqlcipher_recipe-openssl-${openssl_dir##*/openssl-}"
  built_version sqlcipher sqlcipher- "$suffix" "$sqlcipher_recipe" >/dev/null && return
  version="$(fetch_newest sqlcipher)" || return 1
  case "$version" in 3.4.1*) ;; *) echo "sqlcipher $version: this build is made for 3.4.1" >&2; return 1 ;; esac
  echo "== SQLCipher $version"
  sqlcipher_dir="$cache/sqlcipher-$version$suffix"
  src="$(source_folder sqlcipher "$version")"
  work="$cache/work/sqlcipher"
  rm -rf "$work" "$sqlcipher_dir"
  mkdir -p "$work" "$sqlcipher_dir/lib/pkgconfig" "$sqlcipher_dir/include/sqlcipher"
  cp -a "$src/." "$work/"
  # The amalgamation is generated by host tools; only its compile is crossed.
  (
    cd "$work" &&
    ./configure --disable-tcl --enable-tempstore=yes CFLAGS="-DSQLITE_HAS_CODEC" &&
    make sqlite3.c &&
    $cross-gcc-posix -c -O2 "${sqlcipher_defines[@]}" -I"$openssl_dir/include" -o sqlite3.o sqlite3.c &&
    $cross-ar rcs libsqlcipher.a sqlite3.o
  ) >"$cache/logs/sqlcipher.log" 2>&1 || {
    echo "SQLCipher failed (see $cache/logs/sqlcipher.log)" >&2
    return 1
  }
  cp "$work/libsqlcipher.a" "$sqlcipher_dir/lib/"
  cp "$work/sqlite3.h" "$sqlcipher_dir/include/sqlcipher/"
  rm -rf "$work"
  # Its libcrypto is the sibling folder it is named after.
  cat >"$sqlcipher_dir/lib/pkgconfig/sqlcipher.pc" <<PC
prefix=\${pcfiledir}/../..
crypto=\${prefix}/../${openssl_dir##*/}
Name: SQLCipher
Description: SQLCipher, static, for Windows
Version: 3.4
Libs: -L\${prefix}/lib -lsqlcipher -L\${crypto}/lib -lcrypto $system_libraries
Cflags: -I\${prefix}/include -I\${crypto}/include
PC
  write_manifest "$sqlcipher_dir" sqlcipher "$version" "$sqlcipher_recipe" $((SECONDS - started)) \
    "make sqlite3.c && $cross-gcc-posix -c -O2 ${sqlcipher_defines[*]} sqlite3.c"
}

build_qtbase() {
  local version src work qt_dir started=$SECONDS
  built_version qt6-base qtbase- "-$qtbase_recipe" "$qtbase_recipe" >/dev/null && return
  version="$(fetch_newest qt6-base)" || return 1
  case "$version" in 6.4.2*) ;; *) echo "qt6-base $version: this build is made for 6.4.2" >&2; return 1 ;; esac
  echo "== qtbase $version (about 20 minutes on two idle cores)"
  qt_dir="$cache/qtbase-$version-$qtbase_recipe"
  src="$(source_folder qt6-base "$version")"
  # A build that was cut off goes on where it stopped, and one of a changed
  # recipe rebuilds only what the change touches: CMake configures the same
  # folder anew, and ninja redoes what is missing or out of date.
  work="$cache/work/qtbase"
  rm -rf "$qt_dir"
  # A folder whose configure never finished holds nothing to go on from.
  [ -f "$work/build.ninja" ] || rm -rf "$work"
  mkdir -p "$work"
  # CMake keeps a feature's setting in its cache when the option is taken
  # off the command line: a changed recipe starts from a new cache (the
  # objects stay, and ninja rebuilds only those whose command changed).
  if [ "$(cat "$work/.recipe" 2>/dev/null)" != "$qtbase_recipe" ]; then
    rm -f "$work/CMakeCache.txt"
  fi
  # Host tools (moc, rcc, uic) come from Debian's own Qt of the same version.
  local configure=(cmake -S "$src" -B "$work" -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_INSTALL_PREFIX="$qt_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    "${qtbase_features[@]}")
  {
    "${configure[@]}" &&
    echo "$qtbase_recipe" >"$work/.recipe" &&
    ninja -C "$work" -j"$jobs" &&
    ninja -C "$work" install
  } >"$cache/logs/qtbase.log" 2>&1 || {
    echo "qtbase failed (see $cache/logs/qtbase.log)" >&2
    return 1
  }
  rm -rf "$work"
  write_manifest "$qt_dir" qt6-base "$version" "$qtbase_recipe" $((SECONDS - started)) \
    "cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON ${qtbase_features[*]}"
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

# Only the network and apt: CI runs this in the foreground, then the build in
# the background, so apt never runs twice at once.
if [ "${1:-}" = --fetch ]; then
  built_version qt6-base qtbase- "-$qtbase_recipe" "$qtbase_recipe" >/dev/null || fetch_newest qt6-base >/dev/null
  if ! openssl_built_version >/dev/null; then
    fetch_newest openssl >/dev/null
  fi
  fetch_newest sqlcipher >/dev/null
  exit 0
fi

# The parts to build: all by default; "crypto" (libcrypto and SQLCipher) or
# "qtbase" alone lets both builds run side by side.
parts="${1:-all}"
failed=0
if [ "$parts" = all ] || [ "$parts" = crypto ]; then
  if locked openssl build_openssl && openssl_dir="$cache/openssl-$(openssl_built_version)-$openssl_recipe" &&
     locked sqlcipher build_sqlcipher; then
    :
  else
    failed=1
  fi
fi
if [ "$parts" = all ] || [ "$parts" = qtbase ]; then
  locked qtbase build_qtbase || failed=1
fi
[ "$failed" -eq 0 ] || exit 1
print_paths || true
