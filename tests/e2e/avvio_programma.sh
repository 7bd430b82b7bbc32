#!/bin/sh
# End to end: starts the real program under an X server of its own, waits for the main
# window, saves a screenshot, leaves by the toolbar's "Esci" button and checks that the
# temporary files are gone; then that a second start while one runs opens nothing, and
# that "/t" opens the tercet window without the main window.
# Usage: avvio_programma.sh PROGRAM SCREENSHOT.png   (run it under xvfb-run)
set -eu
programma=$1
schermata=$2

radice=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$radice"' EXIT
export XDG_RUNTIME_DIR="$radice/runtime" XDG_CONFIG_HOME="$radice/config" XDG_DATA_HOME="$radice/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
temp="$XDG_RUNTIME_DIR/orvanta"

. "$(dirname "$0")/comuni.sh"

"$programma" & pid=$!
finestra=$(aspetta_finestra '^Ostrana Orvanta - Versione 4\.0') || fallisci "no main window"
sleep 0.5
[ -f "$temp/orvanta.plq" ] || fallisci "orvanta.plq not written"
[ -f "$temp/vorlano.plq" ] || fallisci "vorlano.plq not written"
xdotool getwindowname "$finestra" | grep -q 'Le cantiche' || fallisci "the reader is not the view on show"

# A second start ends at once and opens nothing.
"$programma" /t & secondo=$!
sleep 1
kill -0 $secondo 2>/dev/null && fallisci "a second instance is still running"
[ "$(xdotool search --onlyvisible --name '^Pillole di' 2>/dev/null | wc -l)" -eq 0 ] \
    || fallisci "the second instance opened a window"

import -window root "$schermata"

# "Esci" is the eleventh button: x 630 to 690, y 4 to the button's bottom, on the toolbar
# at the top of the window.
eval "$(xdotool getwindowgeometry --shell "$finestra")"
xdotool mousemove $((X + 660)) $((Y + 30)) click 1
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 $pid 2>/dev/null && fallisci "Esci did not end the program"
wait $pid || fallisci "the program ended with an error"
for f in orvanta.plq vorlano.plq; do
    [ -e "$temp/$f" ] && fallisci "$f left behind"
done

# "/t": the tercet window alone.
"$programma" /t & pid=$!
aspetta_finestra '^Pillole di' >/dev/null || fallisci "no tercet window with /t"
[ "$(xdotool search --onlyvisible --name '^Ostrana Orvanta - Versione' 2>/dev/null | wc -l)" -eq 0 ] \
    || fallisci "/t opened the main window"
[ -e "$temp/vorlano.plq" ] && fallisci "/t wrote the biography"
kill $pid
echo "1 passed, 0 failed"
