#!/bin/sh
# Hostile use, as a careless or malicious hand would try it, of a built program: files that
# are no poem (huge lines, devices, FIFOs, huge files, other encodings, garbage, archives
# that expand without end) given to `orvanta-cli importa`; prints while another process
# keeps opening the PDF, ten prints of one job at once, -o at what is no writable file;
# the program started on a private folder that holds what it should not. Every case must
# end by itself within its time, with the status it should have and a message saying
# why; a refused import keeps the text installed before it.
# Each case prints "ok" or "LEFT" and one line; the last line counts them. The exit
# status is 1 when a case is left.
# Usage: scripts/prova_ostile.sh [build folder]   (default: build/; needs xvfb-run)
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
cli="$build/orvanta-cli"
programma="$build/orvanta"
[ -x "$cli" ] && [ -x "$programma" ] || { echo "build orvanta and orvanta-cli in $build first" >&2; exit 2; }

radice=$(mktemp -d)
lettore=
trap '[ -n "$lettore" ] && kill $lettore 2>/dev/null; rm -rf "$radice"' EXIT
export XDG_RUNTIME_DIR="$radice/runtime" XDG_CONFIG_HOME="$radice/config" XDG_DATA_HOME="$radice/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
temp="$XDG_RUNTIME_DIR/orvanta"
file="$radice/file"
mkdir "$file"

provati=0
lasciati=0
esito() { # ok|LEFT case message
    provati=$((provati + 1))
    [ "$1" = ok ] || lasciati=$((lasciati + 1))
    printf '%-4s %-28s %s\n' "$1" "$2" "$3"
}

# --- orvanta-cli importa ---------------------------------------------------------------

"$cli" importa "$here/resources/orvanta.plq" >/dev/null 2>&1 || { echo "the program's own text does not import" >&2; exit 1; }
installato="$XDG_DATA_HOME/orvanta/orvanta.plq"
prima=$(cksum <"$installato")

# importa NAME PATH PATTERN: refused with exit 1 within 30 s and 2 GB, with a message that
# matches the pattern and no "riga 0", the installed text untouched.
importa() {
    inizio=$(date +%s%N)
    uscita=$( (ulimit -v 2000000; timeout 30 "$cli" importa "$2" 2>&1) )
    stato=$?
    ms=$((($(date +%s%N) - inizio) / 1000000))
    riga=$(printf '%s\n' "$uscita" | grep -v 'è stato tralasciato\|sono state tralasciate' | tail -n 1)
    if [ $stato -eq 124 ]; then esito LEFT "$1" "still running after 30 s"
    elif [ $stato -ne 1 ]; then esito LEFT "$1" "exit $stato: $riga"
    elif ! printf '%s' "$uscita" | grep -q -- "$3"; then esito LEFT "$1" "unclear: $riga"
    elif printf '%s' "$uscita" | grep -q 'riga 0'; then esito LEFT "$1" "says riga 0: $riga"
    elif [ "$(cksum <"$installato")" != "$prima" ]; then esito LEFT "$1" "the installed text changed"
    else esito ok "$1" "${ms} ms: ${riga#"$2": }"
    fi
}

# Lines the issue named, and longer or odder ones.
python3 - "$file" <<'EOF'
import sys, zipfile, random
d = sys.argv[1]
def scrivi(nome, byte):
    open(f"{d}/{nome}", "wb").write(byte)
scrivi("spazi.txt", b" " * 35000 + b"\n")
scrivi("canto_spazi.txt", b"Canto" + b" " * 200000 + b"\n")
scrivi("canto_i.txt", b"Canto " + b"I" * 60000 + b"\n")
scrivi("canto_nbsp.txt", b"Inferno" + b"\xc2\xa0" * 100000 + b"Canto I\n")
scrivi("riga_4mb.txt", b"a" * (4 << 20))
scrivi("cifre.txt", b"1" * 300000 + b" verso\n")
scrivi("vuoto.txt", b"")
scrivi("utf16le.txt", "Inferno\nCanto I\nNel mezzo di una strada\n".encode("utf-16-le") * 50)
scrivi("utf16be_bom.txt", "\ufeffInferno\nCanto I\nverso\n".encode("utf-16-be"))
scrivi("nul.txt", b"\0" * (1 << 20))
random.seed(18)
scrivi("casuale.bin", bytes(random.getrandbits(8) for _ in range(1 << 20)))
scrivi("solo_cr.txt", b"\r" * 2000000)
scrivi("intestazioni.txt", b"".join(b"%s - Canto %d\n" % (l, c) for _ in range(700)
                                    for l in (b"Inferno", b"Purgatorio", b"Paradiso") for c in range(1, 34)))
scrivi("annidata.html", b"<html><body>" + b"<div>" * 200000 + b"Canto I" + b"</div>" * 200000)
scrivi("tabelle.html", b"<html><body><table>" + b"<tr><td>Canto I</td><td>x</td></tr>" * 200000)
z = zipfile.ZipFile(f"{d}/bomba.epub", "w", zipfile.ZIP_DEFLATED)
z.writestr("mimetype", "application/epub+zip", compress_type=zipfile.ZIP_STORED)
z.writestr("META-INF/container.xml", '<?xml version="1.0"?><container version="1.0" '
    'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile '
    'full-path="c.opf" media-type="application/oebps-package+xml"/></rootfiles></container>')
z.writestr("c.opf", '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="2.0">'
    '<manifest><item id="a" href="a.xhtml" media-type="application/xhtml+xml"/>'
    '<item id="b" href="b.xhtml" media-type="application/xhtml+xml"/></manifest>'
    '<spine><itemref idref="a"/><itemref idref="b"/></spine></package>')
risate = '<?xml version="1.0"?><!DOCTYPE html [<!ENTITY a "ahahahahahahahahahah">' + "".join(
    f'<!ENTITY {chr(98 + i)} "' + f"&{chr(97 + i)};" * 10 + '">' for i in range(9)) + \
    ']><html xmlns="http://www.w3.org/1999/xhtml"><body><p>&j;</p></body></html>'
z.writestr("a.xhtml", risate)
z.writestr("b.xhtml", b"<p>" + b" " * (300 << 20))
z.close()
EOF
importa "riga di 35.000 spazi" "$file/spazi.txt" "non contiene versi"
importa "Canto + 200.000 spazi" "$file/canto_spazi.txt" "cant[oi] invece di 100"
importa "Canto + 60.000 I" "$file/canto_i.txt" "cant[oi] invece di 100"
importa "Inferno + 100.000 NBSP" "$file/canto_nbsp.txt" "cant[oi] invece di 100"
importa "una riga di 4 MB" "$file/riga_4mb.txt" "cant[oi] invece di 100"
importa "300.000 cifre e un verso" "$file/cifre.txt" "cant[oi] invece di 100"
importa "/dev/zero" /dev/zero "non è un file normale"
ln -s /dev/zero "$file/zero.txt"
importa "collegamento a /dev/zero" "$file/zero.txt" "non è un file normale"
mkfifo "$file/fifo.txt"
importa "FIFO senza scrittore" "$file/fifo.txt" "non è un file normale"
ln -s "$file/ciclo.txt" "$file/ciclo.txt"
importa "collegamento a sé stesso" "$file/ciclo.txt" "collegamenti"
importa "file che non esiste" "$file/manca.txt" "inesistente"
importa "cartella" "$file" "è una cartella"
yes "Inferno - Canto I" | head -c 200000000 >"$file/grande.txt"
importa "200 MB di intestazioni" "$file/grande.txt" "il file è di 190 MB"
rm -f "$file/grande.txt"
importa "vuoto" "$file/vuoto.txt" "il file è vuoto"
importa "UTF-16 senza BOM" "$file/utf16le.txt" "UTF-16"
importa "UTF-16 BE con BOM" "$file/utf16be_bom.txt" "UTF-16"
importa "1 MB di NUL" "$file/nul.txt" "controllo\|non contiene versi\|NUL"
importa "1 MB casuale" "$file/casuale.bin" "cant[oi] invece di 100\|controllo\|non contiene versi"
importa "2 milioni di CR" "$file/solo_cr.txt" "non contiene versi"
importa "70.000 intestazioni" "$file/intestazioni.txt" "cant[oi] invece di 100\|non contiene versi"
importa "200.000 div annidati" "$file/annidata.html" "cant[oi] invece di 100\|non contiene versi"
importa "200.000 righe di tabella" "$file/tabelle.html" "cant[oi] invece di 100\|non contiene versi"
importa "EPUB: entità e 300 MB" "$file/bomba.epub" "MB"
# A text that looks right, thirteen times over: 7 MB of cantos.
i=0
while [ $i -lt 13 ]; do cat "$here/resources/orvanta.plq"; i=$((i + 1)); done >"$file/tredici.txt"
importa "7 MB di canti" "$file/tredici.txt" "canti"

# --- orvanta-cli stampa ----------------------------------------------------------------

qpdf_ok() { qpdf --check "$1" >/dev/null 2>&1; }

# 200 prints while another process opens the file in a loop, as a viewer or an indexer.
pdf="$temp/Inferno_1.pdf"
"$cli" stampa canto Inferno 1 >/dev/null 2>&1
( while :; do cat "$pdf" >/dev/null 2>&1; done ) & lettore=$!
falliti=0; uccisi=0; rifiutati=0; motivo=
i=0
while [ $i -lt 200 ]; do
    uscita=$(timeout 60 "$cli" stampa canto Inferno 1 2>&1)
    stato=$?
    if [ $stato -gt 1 ]; then uccisi=$((uccisi + 1)); motivo="exit $stato: $uscita"
    elif [ $stato -eq 1 ] && [ -z "$uscita" ]; then falliti=$((falliti + 1)); motivo="exit 1 in silence"
    elif [ $stato -eq 1 ]; then rifiutati=$((rifiutati + 1)); motivo="$uscita"
    fi
    i=$((i + 1))
done
kill $lettore; wait $lettore 2>/dev/null; lettore=
if [ $uccisi -eq 0 ] && [ $falliti -eq 0 ] && qpdf_ok "$pdf"; then
    esito ok "200 stampe, file aperto" "none killed; $((200 - rifiutati)) printed, $rifiutati said why${motivo:+ ($motivo)}; the file passes qpdf"
else
    esito LEFT "200 stampe, file aperto" "$uccisi killed, $falliti silent: $motivo"
fi

# Ten prints of one job at once while the final name is sampled.
rm -f "$temp/orvanta.pdf"
"$cli" stampa opera >/dev/null 2>&1
campioni=0; rotti=0
pids=
i=0
while [ $i -lt 10 ]; do
    ( timeout 120 "$cli" stampa opera >"$radice/dieci.$i" 2>&1; echo $? >>"$radice/dieci.$i" ) & pids="$pids $!"
    i=$((i + 1))
done
# Copies as fast as they come while the prints run, checked once they are over.
mkdir "$radice/campioni"
vivi=1
while [ $vivi -eq 1 ]; do
    vivi=0
    for p in $pids; do kill -0 $p 2>/dev/null && vivi=1; done
    cp "$temp/orvanta.pdf" "$radice/campioni/$campioni.pdf" 2>/dev/null && campioni=$((campioni + 1))
done
wait
for c in "$radice"/campioni/*.pdf; do qpdf_ok "$c" || rotti=$((rotti + 1)); done
senza=0
for i in 0 1 2 3 4 5 6 7 8 9; do
    s=$(tail -n 1 "$radice/dieci.$i")
    { [ "$s" = 0 ] || { [ "$s" = 1 ] && [ "$(wc -l <"$radice/dieci.$i")" -gt 1 ]; }; } || senza=$((senza + 1))
done
if [ $rotti -eq 0 ] && [ $senza -eq 0 ] && qpdf_ok "$temp/orvanta.pdf"; then
    esito ok "10 stampe insieme" "$campioni samples of the final name, all pass qpdf; each run printed or said why"
else
    esito LEFT "10 stampe insieme" "$rotti of $campioni samples broken, $senza runs without a result"
fi
[ -z "$(find "$temp" -name '.*.part-*')" ] || esito LEFT "10 stampe: avanzi" "temporary files left in $temp"

# stampa NAME EXIT PATTERN -o TARGET: the status and message wanted within 30 s.
stampa() {
    uscita=$(timeout 30 "$cli" stampa canto Inferno 2 -o "$4" 2>&1)
    stato=$?
    riga=$(printf '%s\n' "$uscita" | head -n 1)
    if [ $stato -ne "$2" ]; then esito LEFT "$1" "exit $stato, not $2: $riga"
    elif ! printf '%s' "$uscita" | grep -q -- "$3"; then esito LEFT "$1" "unclear: $riga"
    else esito ok "$1" "$riga"
    fi
}
stampa "-o ''" 2 "nome vuoto" ""
stampa "-o una cartella" 1 "cartella" "$file"
echo "da non toccare" >"$file/sola_lettura.pdf"
chmod 444 "$file/sola_lettura.pdf"
stampa "-o file in sola lettura" 1 "sola lettura\|Permesso negato" "$file/sola_lettura.pdf"
[ "$(cat "$file/sola_lettura.pdf")" = "da non toccare" ] || esito LEFT "-o sola lettura: contenuto" "the file was replaced"
stampa "-o /dev/null" 1 "non è un file normale" /dev/null
stampa "-o una FIFO" 1 "non è un file normale" "$file/fifo.txt"
stampa "-o in una cartella che manca" 1 "inesistente" "$file/manca/x.pdf"
echo "altrove" >"$file/bersaglio.txt"
ln -s "$file/bersaglio.txt" "$file/collegamento.pdf"
stampa "-o un collegamento" 0 "collegamento.pdf" "$file/collegamento.pdf"
if [ "$(cat "$file/bersaglio.txt")" != altrove ] || [ -L "$file/collegamento.pdf" ] || ! qpdf_ok "$file/collegamento.pdf"; then
    esito LEFT "-o collegamento: bersaglio" "the link was followed or not replaced by a good PDF"
fi

# --- the program on a hostile private folder -------------------------------------------

# avvia NAME PREPARATION: the program, started after the preparation in the private
# folder, shows its window or a message within 15 s; the message's OK or "Esci" ends it
# within 10 s.
cat >"$radice/avvia.sh" <<'EOF'
#!/bin/sh
programma=$1
. "$2"
"$programma" & pid=$!
finestra=$(aspetta_finestra '^(Errore|Ostrana Orvanta)') || { kill $pid; echo "no window and no message"; exit 1; }
if xdotool getwindowname "$finestra" | grep -q '^Ostrana Orvanta - Versione'; then
    eval "$(xdotool getwindowgeometry --shell "$finestra")"
    xdotool mousemove $((X + 660)) $((Y + 30)) click 1
    esito=window
else
    esito="message \"$(xdotool getwindowname "$finestra")\""
    xdotool windowactivate --sync "$finestra" key Return 2>/dev/null || xdotool windowfocus --sync "$finestra" key Return
fi
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 $pid 2>/dev/null && { kill -9 $pid; echo "$esito, then still running"; exit 1; }
stato=0; wait $pid || stato=$?
echo "$esito, exit $stato"
EOF
avvia() {
    rm -rf "$temp"; mkdir -m 700 "$temp"
    eval "$2"
    uscita=$(timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" sh "$radice/avvia.sh" "$programma" \
        "$here/tests/e2e/comuni.sh" 2>/dev/null | tail -n 1)
    case "$uscita" in
        message*", exit "*|"window, exit 0") esito ok "$1" "$uscita" ;;
        *) esito LEFT "$1" "${uscita:-no result within 60 s}" ;;
    esac
}
avvia "lock: FIFO" 'mkfifo "$temp/orvanta.lock"'
avvia "lock: collegamento a /dev/zero" 'ln -s /dev/zero "$temp/orvanta.lock"'
avvia "lock: socket" 'python3 -c "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$temp/orvanta.lock"'
avvia "risorse: cartelle e FIFO" 'mkdir "$temp/vorlano.gif" "$temp/orvanta.plq"; mkfifo "$temp/vorlano.plq" "$temp/orvanta.pdf"'
avvia "cartella privata: collegamento" 'rm -rf "$temp"; mkdir "$radice/altrove"; ln -s "$radice/altrove" "$temp"'
avvia "cartella privata: un file" 'rm -rf "$temp"; echo x >"$temp"'
avvia "cartella privata: aperta a tutti" 'chmod 777 "$temp"'
rm -rf "$temp"

echo "$provati cases, $((provati - lasciati)) handled, $lasciati left"
[ $lasciati -eq 0 ]
