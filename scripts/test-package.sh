#!/usr/bin/env bash
# Packs the .deb from a built folder (default: build) and checks it: the files
# it holds, the dependencies found from the binaries, lintian, the menu entry,
# and the installed program started offscreen from a temporary root, read-only
# and as an unprivileged user, finding its catalogue beside itself.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"

work="$(mktemp -d)"
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() { # check <name> <command...>: runs the command, counts and reports it
    local name="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok   $name"
    else
        failed=$((failed + 1))
        echo "FAIL $name"
    fi
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL cpack"
    exit 1
}
debs=("$work"/out/zuda-link_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL cpack made no single zuda-link .deb: ${debs[*]}"
    exit 1
fi
deb="${debs[0]}"
echo "package: $(basename "$deb")"

# --- the files it holds ---------------------------------------------------------

expected_files() {
    echo usr/bin/zuda-link
    echo usr/bin/zuda-link-cli
    echo usr/lib/zuda-link/zuda-link
    echo usr/lib/zuda-link/zuda-link-cli
    echo usr/lib/zuda-link/ProductData.db
    # One file per line of the demo list: "xup" is a Program Card file, every
    # other kind an ESC file.
    while read -r name kind _; do
        case "$name" in '' | '#'*) continue ;; esac
        if [ "$kind" = xup ]; then
            echo "usr/lib/zuda-link/Firmware/$name.xup"
        else
            echo "usr/lib/zuda-link/Firmware/$name.zvc"
        fi
    done <"$top/resources/catalogue/demo-firmware.txt"
    # One compiled translation per language file.
    for translation in "$top"/resources/translations/zuda-link_*.ts; do
        echo "usr/lib/zuda-link/translations/$(basename "${translation%.ts}").qm"
    done
    echo usr/lib/udev/rules.d/60-zuda-link.rules
    echo usr/share/applications/zuda-link.desktop
    for size in 16 24 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/zuda-link.png"
    done
    echo usr/share/man/man1/zuda-link.1.gz
    echo usr/share/man/man1/zuda-link-cli.1.gz
    echo usr/share/doc/zuda-link/changelog.gz
    echo usr/share/doc/zuda-link/copyright
}

# Everything but folders, without the leading "./" and any " -> target".
dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/held"
expected_files | sort >"$work/expected"
holds_exactly_the_program() {
    diff -u --label expected --label held "$work/expected" "$work/held"
}
check "holds the program, its data and its desktop files, and nothing else" holds_exactly_the_program

root="$work/root"
mkdir "$root"
dpkg -x "$deb" "$root"

launcher_points_into_program_folder() {
    local program
    for program in zuda-link zuda-link-cli; do
        [ -L "$root/usr/bin/$program" ] &&
            [ "$(readlink "$root/usr/bin/$program")" = "../lib/zuda-link/$program" ] &&
            [ -x "$root/usr/lib/zuda-link/$program" ] || return 1
    done
}
check "bin/zuda-link and bin/zuda-link-cli are relative links to the programs" launcher_points_into_program_folder

icons_have_their_sizes() {
    local size info ok=0
    for size in 16 24 32 48 64 128 256; do
        info="$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/zuda-link.png")"
        case "$info" in
        "PNG image data, $size x $size,"*) ;;
        *)
            echo "  ${size}x${size}: $info"
            ok=1
            ;;
        esac
    done
    return $ok
}
check "each icon is a PNG of its folder's size" icons_have_their_sizes

check "the menu entry is valid" desktop-file-validate "$root/usr/share/applications/zuda-link.desktop"

# --- dependencies ---------------------------------------------------------------

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
depends_on_runtime() {
    local names missing=0 wanted
    names=" $(echo "$depends" | tr ',|' '\n\n' | awk '{ print $1 }' | tr '\n' ' ') "
    for wanted in libqt6core6 libqt6gui6 libqt6widgets6 libsqlcipher0 fonts-liberation fonts-wqy-microhei; do
        if [[ "$names" != *" $wanted "* ]]; then
            echo "  missing: $wanted"
            missing=1
        fi
    done
    return $missing
}
check "depends on the Qt 6 and SQLCipher libraries and the fonts" depends_on_runtime

# --- the declared fonts, and only they ------------------------------------------

# A font configuration that knows only the font files of the packages the
# package depends on (of each group of alternatives, the first installed
# here): the installed program is started with it below, as on a machine that
# has nothing else.
fonts_conf="$work/fonts.conf"
declared_font_files() {
    local group name
    echo "$depends" | tr ',' '\n' | while read -r group; do
        for name in $(echo "$group" | tr '|' '\n' | awk '{ print $1 }'); do
            case "$name" in fonts-*) ;; *) continue ;; esac
            if dpkg -L "$name" >/dev/null 2>&1; then
                dpkg -L "$name" | grep -E '\.(ttf|ttc|otf)$'
                break
            fi
        done
    done
}
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    declared_font_files | sed 's|.*|<dir>&</dir>|; s|<dir>\(.*\)/[^/]*</dir>|<dir>\1</dir>|' | sort -u
    echo "<cachedir>$work/fontcache</cachedir></fontconfig>"
} >"$fonts_conf"
# The window's face, and the About box title's "，版本" (U+FF0C U+7248 U+672C).
declared_fonts_draw_the_texts() {
    local ok=0
    if ! FONTCONFIG_FILE="$fonts_conf" fc-list 'Liberation Sans' family | grep -q .; then
        echo "  no Liberation Sans among the declared fonts"
        ok=1
    fi
    if ! FONTCONFIG_FILE="$fonts_conf" fc-list ':charset=ff0c 7248 672c' family | grep -q .; then
        echo "  no declared font has the About box's Chinese characters"
        ok=1
    fi
    return $ok
}
check "the declared fonts draw the window's face and the About box's title" declared_fonts_draw_the_texts

# --- lintian --------------------------------------------------------------------

lintian_has_no_errors() {
    # Running as root makes lintian say so; that line is no finding.
    lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' | sed 's/^/  /'
    return "${PIPESTATUS[0]}"
}
check "lintian finds no errors" lintian_has_no_errors

# --- the installed program ------------------------------------------------------

# As a user would have it: a tree nobody may write to, and (when this runs as
# root, which ignores write permissions) an unprivileged user.
chmod -R a-w "$root/usr"
chmod 755 "$work" "$root"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$runtime"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# The program opens ProductData.db at start-up and keeps it open while its
# window runs; without it, it shows "The database is lost, please reinstall
# the program!" instead and never opens it. So a running program holding the
# installed catalogue open has found it beside its executable, through the
# link in bin/.
catalogue="$root/usr/lib/zuda-link/ProductData.db"
chmod -R a+rX "$fonts_conf"
env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" HOME=/nonexistent \
    FONTCONFIG_FILE="$fonts_conf" "${run_as[@]}" "$root/usr/bin/zuda-link" >"$work/program.log" 2>&1 &
program_pid=$!

holds_catalogue_open() {
    local fd
    for fd in /proc/"$program_pid"/fd/*; do
        if [ "$(readlink "$fd" 2>/dev/null)" = "$catalogue" ]; then
            return 0
        fi
    done
    return 1
}
starts_and_finds_its_catalogue() {
    local tries
    for tries in $(seq 200); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            echo "  the program ended:"
            sed 's/^/  /' "$work/program.log"
            return 1
        fi
        if holds_catalogue_open; then
            return 0
        fi
        sleep 0.1
    done
    echo "  no catalogue opened after 20 s; the program said:"
    sed 's/^/  /' "$work/program.log"
    return 1
}
check "the installed program starts offscreen and opens its catalogue" starts_and_finds_its_catalogue
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""

# The command-line program finds the same catalogue through its link in bin/:
# with no serial device at all it gets as far as looking for the cable (3),
# where a missing catalogue would have stopped it first (1).
cli_finds_its_catalogue() {
    local status=0
    mkdir -p "$work/no-devices"
    env -i PATH=/usr/bin:/bin ZUDA_SYSTEM_ROOT="$work/no-devices" HOME=/nonexistent \
        "${run_as[@]}" "$root/usr/bin/zuda-link-cli" identify --device esc >"$work/cli.log" 2>&1 || status=$?
    if [ "$status" -ne 3 ] || ! grep -q "No link cable found." "$work/cli.log"; then
        echo "  exit $status:"
        sed 's/^/  /' "$work/cli.log"
        return 1
    fi
}
check "the installed command-line program finds its catalogue" cli_finds_its_catalogue

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
