#!/bin/sh
# Start-up of the real program: time from launch to the main window on screen, less the
# splash's fixed 2,000 ms, and the peak memory (VmHWM) once the reader shows, over N runs.
# Usage: xvfb-run -a bench/avvio/misura_avvio.sh build/orvanta [N]
set -eu
programma=$1
volte=${2:-5}
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT
export XDG_RUNTIME_DIR="$radice/runtime" XDG_CONFIG_HOME="$radice/config" XDG_DATA_HOME="$radice/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"

n=0
while [ $n -lt "$volte" ]; do
    inizio=$(date +%s%N)
    "$programma" & pid=$!
    while ! finestra=$(xdotool search --onlyvisible --name '^Ostrana Orvanta - Versione' 2>/dev/null | head -n 1) \
          || [ -z "$finestra" ]; do
        sleep 0.005
    done
    fine=$(date +%s%N)
    sleep 0.3
    picco=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    echo "run $((n + 1)): main window after $(( (fine - inizio) / 1000000 - 2000 )) ms beyond the splash, peak memory $((picco / 1024)) MB"
    kill $pid; wait $pid 2>/dev/null || true
    n=$((n + 1))
done
