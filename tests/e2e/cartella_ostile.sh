#!/bin/sh
# End to end, with a private folder that a careless hand or a killed run has been at: a
# lock that is no file makes the program say so instead of ending silently; FIFOs and links
# under the names of the program's files and a half-written print are cleared at start;
# "Esci" waits on nothing; a print the companion makes meanwhile outlives the program,
# whose own files go; an installed text that is a FIFO makes the program say so.
# Usage: cartella_ostile.sh PROGRAM COMPANION SCREENSHOT.png   (run it under xvfb-run)
set -eu
programma=$1
compagno=$2
schermata=$3

radice=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$radice"' EXIT
export XDG_RUNTIME_DIR="$radice/runtime" XDG_CONFIG_HOME="$radice/config" XDG_DATA_HOME="$radice/data"
temp="$XDG_RUNTIME_DIR/orvanta"
mkdir -m 700 -p "$temp"

. "$(dirname "$0")/comuni.sh"

# Waits up to 10 s for the program to end; its exit status.
aspetta_fine() {
    i=0
    while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    kill -0 $pid 2>/dev/null && fallisci "$1"
    stato=0
    wait $pid || stato=$?
    pid=
    return $stato
}

# A lock that is a folder, then a link: the start-up error message, not a silent exit 0.
for caso in cartella collegamento; do
    rm -rf "$temp/orvanta.lock"
    if [ $caso = cartella ]; then mkdir "$temp/orvanta.lock"; else ln -s "$radice/altrove" "$temp/orvanta.lock"; fi
    "$programma" & pid=$!
    avviso=$(aspetta_finestra '^Errore durante il caricamento') || fallisci "lock as a $caso: no message"
    [ $caso = cartella ] && import -window root "$schermata"
    xdotool windowactivate --sync "$avviso" key Return 2>/dev/null || xdotool windowfocus --sync "$avviso" key Return
    stato=0
    aspetta_fine "lock as a $caso: the program is still running after the message" || stato=$?
    [ $stato -eq 1 ] || fallisci "lock as a $caso: exit status $stato, not 1"
done
rm -rf "$temp/orvanta.lock"

# A FIFO where the installed text goes: the program says it cannot use it and why, then
# starts on the built-in text.
mkdir -p "$XDG_DATA_HOME/orvanta"
mkfifo "$XDG_DATA_HOME/orvanta/orvanta.plq"
"$programma" & pid=$!
avviso=$(aspetta_finestra '^Testo del poema') || fallisci "installed text a FIFO: no message"
xdotool windowactivate --sync "$avviso" key Return 2>/dev/null || xdotool windowfocus --sync "$avviso" key Return
aspetta_finestra '^Ostrana Orvanta - Versione 4\.0' >/dev/null || fallisci "installed text a FIFO: no main window after the message"
kill $pid
wait $pid || true
pid=
rm "$XDG_DATA_HOME/orvanta/orvanta.plq"

# FIFOs and a link under the program's names, a half-written print of a killed run.
for nome in vorlano.gif curva.gif fregio.gif numeri.pdf; do mkfifo "$temp/$nome"; done
ln -s /dev/zero "$temp/Inferno_1.pdf"
echo "%PDF-1.3 half" > "$temp/.orvanta.pdf.part-AbCdEf"
"$programma" & pid=$!
finestra=$(aspetta_finestra '^Ostrana Orvanta - Versione 4\.0') || fallisci "no main window"
for nome in vorlano.gif curva.gif fregio.gif numeri.pdf Inferno_1.pdf .orvanta.pdf.part-AbCdEf; do
    { [ -e "$temp/$nome" ] || [ -L "$temp/$nome" ]; } && fallisci "$nome left at start"
done

# A FIFO planted while the program runs, under a name "Esci" deletes.
mkfifo "$temp/curva.gif"

# The companion prints while the program runs.
"$compagno" stampa inferno >/dev/null || fallisci "the companion could not print"

# "Esci" is the eleventh button: x 630 to 690 on the toolbar at the top of the window.
eval "$(xdotool getwindowgeometry --shell "$finestra")"
xdotool mousemove $((X + 660)) $((Y + 30)) click 1
aspetta_fine "Esci did not end the program" || fallisci "the program ended with an error"
[ -f "$temp/inferno.pdf" ] || fallisci "quitting deleted the companion's print"
for f in orvanta.plq vorlano.plq; do
    [ -e "$temp/$f" ] && fallisci "$f left behind"
done
echo "1 passed, 0 failed"
