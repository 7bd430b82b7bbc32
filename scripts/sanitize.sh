#!/bin/sh
# Builds everything (the program and its windows, the companion, the tests, the benchmarks)
# with AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole suite under them.
# Every report of every process, tests and the programs they start alike, is collected in
# one folder; the run fails on a failing test or on any report.
# Usage: scripts/sanitize.sh gcc|clang [ctest arguments]
set -eu

usage() { echo "usage: $0 gcc|clang [ctest arguments]" >&2; exit 2; }
[ $# -ge 1 ] || usage
case "$1" in
    gcc) cxx=g++ ;;
    clang) cxx=clang++ ;;
    *) usage ;;
esac
compiler=$1; shift

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-sanitize-$compiler"
reports="$build/sanitizer-reports"

"$here/scripts/setup.sh" deps
CXX=$cxx cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j2

rm -rf "$reports"
mkdir -p "$reports"
cd "$build"
status=0
ASAN_OPTIONS="log_path=$reports/asan" UBSAN_OPTIONS="log_path=$reports/ubsan" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@" || status=$?

count=$(find "$reports" -type f | wc -l)
for report in "$reports"/*; do
    [ -f "$report" ] || continue
    echo "==== $report" >&2
    cat "$report" >&2
done
echo "$count sanitizer reports ($compiler)"
[ "$count" -eq 0 ] || exit 1
exit $status
