#!/bin/sh
# End to end: a notes message at start-up never ends the program. With a damaged
# note.sqlite the question is answered No (Escape: go on without notes) and then Yes
# (Return: put it aside); with an SQLite library that cannot be loaded the message is
# acknowledged. Each time the main window comes and the program is still running.
# Usage: note_all_avvio.sh PROGRAM SQLITE_LIBRARY   (run it under xvfb-run)
set -eu
programma=$1
soname=$(objdump -p "$2" | sed -n 's/^ *SONAME *//p')

radice=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$radice"' EXIT
export XDG_RUNTIME_DIR="$radice/runtime" XDG_CONFIG_HOME="$radice/config" XDG_DATA_HOME="$radice/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
note="$XDG_DATA_HOME/orvanta/note.sqlite"
mkdir -p "$XDG_DATA_HOME/orvanta"

. "$(dirname "$0")/comuni.sh"

# Starts the program (with the libraries of the folder $3 first, when given), answers the
# notes message with the key, and waits for the main window.
avvia_e_rispondi() {
    caso=$1 tasto=$2
    env ${3:+LD_LIBRARY_PATH="$3"} "$programma" & pid=$!
    domanda=$(aspetta_finestra '^Note e segnalibri') || fallisci "$caso: no notes message"
    xdotool windowactivate --sync "$domanda" key "$tasto" 2>/dev/null || xdotool windowfocus --sync "$domanda" key "$tasto"
    aspetta_finestra '^Ostrana Orvanta - Versione 4\.0' >/dev/null || fallisci "$caso: no main window after the message"
    sleep 0.5
    kill -0 $pid 2>/dev/null || fallisci "$caso: the program ended"
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
    rm -f "$XDG_RUNTIME_DIR/orvanta/orvanta.lock"
}

echo "non sono note" > "$note"
avvia_e_rispondi "damaged, No" Escape
[ "$(cat "$note")" = "non sono note" ] || fallisci "No touched the damaged file"

avvia_e_rispondi "damaged, Yes" Return
ls "$note".danneggiato-* >/dev/null 2>&1 || fallisci "Yes did not put the damaged file aside"

# A library by SQLite's name that is no library: loading it fails as a missing one does.
mkdir "$radice/lib"
echo "non sono una libreria" > "$radice/lib/$soname"
avvia_e_rispondi "no SQLite" Return "$radice/lib"
echo "1 passed, 0 failed"
