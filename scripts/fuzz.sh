#!/bin/sh
# A short run of every fuzz target (60 seconds each unless told otherwise): builds them
# with clang in build-fuzz/, then runs each on its seed corpus, fuzz/*/corpus/<name> for
# the target fuzz_<name>, keeping what it finds in a scratch folder so that the seeds stay
# as they are. A crash, a leak, undefined behaviour, a hang of 10 s or 2 GB of memory
# fails the target; its input is kept in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds per target]
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$here/build-fuzz"
findings="$build/findings"

"$here/scripts/setup.sh" deps
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_FUZZ=ON \
    -DORVANTA_GUI=OFF -DORVANTA_TESTS=OFF -DORVANTA_BENCH=OFF >/dev/null
cmake --build "$build" -j2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
passed=0
failed=0
for target in "$build"/fuzz/*/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    name=${name#fuzz_}
    layer=$(basename "$(dirname "$target")")
    corpus="$here/fuzz/$layer/corpus/$name"
    mkdir -p "$work/$name"
    # New inputs go to the first folder; the seeds are only read.
    set -- "$work/$name"
    [ -d "$corpus" ] && set -- "$@" "$corpus"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$@" >"$work/$name.log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
        echo "fuzz_$name: ${runs:-?} inputs in ${seconds}s, nothing found"
        passed=$((passed + 1))
    else
        echo "fuzz_$name: FAILED" >&2
        tail -n 40 "$work/$name.log" >&2
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
