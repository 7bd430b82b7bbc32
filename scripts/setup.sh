#!/bin/sh
# Sets up a Debian 12 machine for Ostrana Orvanta, builds it, and then either starts
# the program ("run") or runs every test ("test"); "pacchetto" makes the Debian package.
# Safe to run again: packages that are already there are not touched, and the build is
# incremental.
set -eu

usage() { echo "usage: $0 run|test|deps|pacchetto" >&2; exit 2; }
[ $# -ge 1 ] || usage
mode=$1; shift

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"

# Everything the build, the program, the tests and the benchmarks use. Qt's Italian dialog
# texts come with qt6-translations-l10n. ImageMagick without its recommended packages
# reads no SVG: its extra coders bring the delegate.
# The importer parses web pages and EPUB e-books with libxml2 and libzip; its tests pack
# e-books with python3's zipfile and guard the command with coreutils' timeout.
# The font width test reads the glyph names of the AFM files through aglfn. The reader's
# notes live in SQLite (libsqlite3-dev); their tests check the files with the sqlite3 shell.
# The PDF writer draws text beyond Windows-1252 with installed TrueType fonts: fontconfig
# finds them, HarfBuzz subsets them (libfontconfig-dev, libharfbuzz-dev); DejaVu has Latin,
# Greek and Cyrillic, WenQuanYi Micro Hei the CJK ideographs (far smaller than Noto CJK).
# The manual pages are written for scdoc. The package: dpkg-dev (dpkg-shlibdeps, flags),
# file (CPack finds the binaries with it); its test checks it with lintian,
# desktop-file-validate, appstreamcli, man and bash-completion. The house style is checked
# with clang-format (.clang-format). The accessibility test reads the program through the
# real accessibility bus: at-spi2-core (the bus and its registry), python3-pyatspi (the
# client) and dbus-daemon (dbus-run-session, a private session bus).
packages="build-essential cmake ninja-build pkg-config python3 python3-pil coreutils
qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-translations-l10n
libxml2-dev libzip-dev libsqlite3-dev sqlite3
libfontconfig-dev libharfbuzz-dev fonts-wqy-microhei
libgtest-dev libgmock-dev libbenchmark-dev
qpdf poppler-utils mupdf-tools imagemagick libmagickcore-6.q16-6-extra
python3-fonttools zbar-tools
xvfb xauth xdotool fonts-dejavu-core fonts-liberation2 fonts-urw-base35 aglfn
clang clang-format libclang-rt-14-dev libhpdf-dev libcairo2-dev
scdoc gzip dpkg-dev file lintian desktop-file-utils appstream man-db bash-completion
at-spi2-core python3-pyatspi dbus-daemon"

install_packages() {
    missing=""
    for p in $packages; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
            || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These packages are missing:$missing" >&2
        echo "Run this script as root, or install them with apt-get." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
}

configure_and_build() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build"
}

case "$mode" in
    deps) install_packages ;;
    run)
        install_packages
        configure_and_build
        exec "$build/orvanta" "$@"
        ;;
    test)
        install_packages
        configure_and_build
        cd "$build"
        # The GUI tests draw off screen; the end-to-end test starts its own X server.
        QT_QPA_PLATFORM=offscreen exec ctest --output-on-failure -j2 "$@"
        ;;
    pacchetto)
        # A Release build of its own, without tests and benchmarks, with Debian's hardening
        # flags; CPack strips the binaries. The manual pages carry the changelog's date.
        install_packages
        pacchetto="$here/build-pacchetto"
        export DEB_BUILD_MAINT_OPTIONS=hardening=+all
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$here/pacchetto/changelog" -STimestamp)
        export SOURCE_DATE_EPOCH
        cd "$here"
        cmake -S "$here" -B "$pacchetto" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DORVANTA_TESTS=OFF -DORVANTA_BENCH=OFF \
            -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
            -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
        rm -f "$pacchetto"/orvanta_*.deb
        cmake --build "$pacchetto" --target package
        lintian --fail-on error "$pacchetto"/orvanta_*.deb
        ls "$pacchetto"/orvanta_*.deb
        ;;
    *) usage ;;
esac
