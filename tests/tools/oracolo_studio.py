#!/usr/bin/env python3
"""The study commands tried as a new user would, on words and citations that no other test
uses, against answers worked out here from the text file alone with Python's own Unicode
tables (upper case, decomposition of accented letters, what a letter is): the search with
its options, the concordance's counts, the frequency table, going to a verse and the
rhyme partners of a verse.

Usage: oracolo_studio.py ORVANTA_CLI REFERENCE_TEXT
Exits 77 (skipped) when the reference text is absent."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unicodedata

LIBRI = ["Inferno", "Purgatorio", "Paradiso"]
BREVI = ["Inf.", "Purg.", "Par."]
ROMANI = {1: "I", 2: "II", 3: "III", 5: "V", 9: "IX", 26: "XXVI", 30: "XXX", 33: "XXXIII", 34: "XXXIV"}

# Held-out words: (word, ignore accents, whole word).
PAROLE = [("donna", False, False), ("ombra", False, True), ("Virgilio", False, False),
          ("perche", True, False), ("cosi", True, True), ("luce", False, True),
          ("ond'", False, False), ("occhi", True, True), ("vidi", False, True)]
FORME = ["donna", "occhi", "luce", "vidi", "ond'", "così", "virgilio"]
# Citations as a reader writes them, with the verse each names.
CITAZIONI = [("Inf. III 9", 0, 3, 9), ("Purgatorio 1, 1", 1, 1, 1), ("Pg XXX 48", 1, 30, 48),
             ("par. 26 1", 2, 26, 1), ("Pd XXXIII 145", 2, 33, 145), ("If 34 139", 0, 34, 139),
             ("Inferno,9,61", 0, 9, 61), ("Purg. II.2", 1, 2, 2)]
# Citations that name nothing (exit 1) or do not read (exit 2).
SBAGLIATE = [("Inferno 34 140", 1), ("Par XXXIV 1", 1), ("Purg 33 0", 1), ("Inf III IX", 2),
             ("Paradise 1 1", 2), ("Pg. 3 4 5", 2), ("Inf. XL 1", 1)]


def maiuscola(c):
    u = c.upper()
    return u if len(u) == 1 else c


def base(c):
    return "".join(x for x in unicodedata.normalize("NFD", c) if not unicodedata.combining(x)) or c


def chiave(c, senza_accenti):
    u = maiuscola(c)
    return base(u) if senza_accenti else u


def lettera(c):
    return c.isalpha() and ord(c) < 256 and c not in "\u00aa\u00b5\u00ba"


def consonante(c):
    return lettera(c) and base(c).lower() not in "aeiou"


def fine_parola(v, i):
    return i + 1 == len(v) or not lettera(v[i + 1])


def apre_citazione(v, i):
    """An apostrophe before a word, after a blank, an opening mark or the verse's start, opens
    a quotation unless the word lost its first vowel ('l, 'n, 've, 'ntorno) or the apostrophe
    is the elision of a lone consonant before it ("a l 'altro")."""
    if (i > 0 and v[i - 1] not in ' \u00ab"(') or fine_parola(v, i):
        return False
    if i >= 2 and v[i - 1] == " " and consonante(v[i - 2]) and (i == 2 or not lettera(v[i - 3])):
        return False
    j = i + 1
    while j < len(v) and lettera(v[j]):
        j += 1
    parola = v[i + 1:j].lower()
    if parola[0] in "nm" and len(parola) > 1 and consonante(parola[1]):
        return False
    return parola not in ("l", "n", "v", "ve", "vunque")


def colpi(riga, parola, senza_accenti, intera):
    r = "".join(chiave(c, senza_accenti) for c in riga)
    p = "".join(chiave(c, senza_accenti) for c in parola)
    trovati, i = [], 0
    while True:
        i = r.find(p, i)
        if i < 0:
            return trovati
        fine = i + len(p)
        taglia = (i > 0 and lettera(riga[i - 1]) and lettera(riga[i])) or \
                 (fine < len(riga) and lettera(riga[fine]) and lettera(riga[fine - 1]))
        if intera and taglia:
            i += 1
            continue
        trovati.append(i)
        i = fine


def leggi(percorso):
    """The whole-work list: (line, tag, verse number) for every line after the first."""
    righe = pathlib.Path(percorso).read_bytes().decode("latin-1").split("\r\n")
    lista, canto, inizio = [], 1 if righe[0] == "" else 0, -1
    for i, r in enumerate(righe[1:]):
        if r == "":
            canto += 1
            inizio = i
        lista.append((r, canto, 0 if r == "" else i - inizio))
    return lista


def riferimento(tag):
    libro = 0 if tag <= 34 else 1 if tag <= 67 else 2
    return libro, tag - (0, 34, 67)[libro]


def main():
    cli, testo = sys.argv[1], sys.argv[2]
    if not os.path.exists(testo):
        print("the reference poem text (../shared/data/reference) is absent")
        return 77
    lista = leggi(testo)
    canti = {}
    for r, tag, verso in lista:
        if r and 1 <= tag <= 100:
            canti.setdefault(tag, []).append(r)
    errori = []

    cartella = pathlib.Path(tempfile.mkdtemp(prefix="orvanta-oracolo-"))
    try:
        (cartella / "data/orvanta").mkdir(parents=True)
        (cartella / "runtime").mkdir(mode=0o700)
        (cartella / "config").mkdir()
        shutil.copyfile(testo, cartella / "data/orvanta/orvanta.plq")
        ambiente = dict(os.environ, XDG_DATA_HOME=str(cartella / "data"), XDG_RUNTIME_DIR=str(cartella / "runtime"),
                        XDG_CONFIG_HOME=str(cartella / "config"))

        def esegui(*argomenti):
            e = subprocess.run([cli, *argomenti], env=ambiente, capture_output=True)
            return e.returncode, e.stdout.decode("utf-8"), e.stderr.decode("utf-8")

        for parola, senza, intera in PAROLE:
            opzioni = (["--senza-accenti"] if senza else []) + (["--parola"] if intera else [])
            attese, per_libro = [], [0, 0, 0]
            for r, tag, verso in lista:
                for _ in colpi(r, parola, senza, intera):
                    libro, canto = riferimento(tag)
                    attese.append(f"{BREVI[libro]} {canto} {verso}: {r}")
                    per_libro[libro] += 1
            stato, uscita, _ = esegui("cerca", *opzioni, parola)
            conto = f"{len(attese)} " + ("risultato" if len(attese) == 1 else "risultati")
            if uscita.splitlines() != attese + [conto] or stato != (0 if attese else 1):
                errori.append(f"cerca {opzioni} {parola}: {len(uscita.splitlines()) - 1} lines, {len(attese)} expected")
            stato, uscita, _ = esegui("concordanza", *opzioni, parola)
            conti = [f"{LIBRI[l]}: {per_libro[l]}" for l in range(3)] + [f"In tutto: {sum(per_libro)}"]
            if uscita.splitlines()[-4:] != conti or len(uscita.splitlines()) != len(attese) + 5:
                errori.append(f"concordanza {opzioni} {parola}: {uscita.splitlines()[-4:]} instead of {conti}")

        # Word forms: runs of letters in small letters, an apostrophe kept by the word it ends
        # unless it closes a quotation an apostrophe opened (see apre_citazione).
        conti = {}
        for tag, versi in canti.items():
            libro = riferimento(tag)[0]
            citazione = False
            for v in versi:
                i = 0
                while i < len(v):
                    if not lettera(v[i]):
                        if v[i] in "\u00ab\u00bb":
                            citazione = False
                        elif v[i] == "'":
                            citazione = apre_citazione(v, i) or (citazione and not fine_parola(v, i))
                        i += 1
                        continue
                    j = i
                    while j < len(v) and lettera(v[j]):
                        j += 1
                    fine = j
                    if j < len(v) and v[j] == "'":
                        j += 1
                        if citazione and fine - i > 1 and fine_parola(v, fine):
                            citazione = False
                        else:
                            fine = j
                    forma = "".join(c.lower() if len(c.lower()) == 1 else c for c in v[i:fine])
                    conti.setdefault(forma, [0, 0, 0])[libro] += 1
                    i = j
        stato, uscita, _ = esegui("frequenze")
        tabella = {}
        for riga in uscita.splitlines()[1:-1]:
            campi = riga.split()
            tabella[campi[0]] = [int(x) for x in campi[2:5]]
        if len(tabella) != len(conti):
            errori.append(f"frequenze: {len(tabella)} forms, {len(conti)} expected")
        for forma in FORME:
            if tabella.get(forma) != conti.get(forma):
                errori.append(f"frequenze {forma}: {tabella.get(forma)} instead of {conti.get(forma)}")

        for citazione, libro, canto, verso in CITAZIONI:
            g = canto + (0, 34, 67)[libro]
            stato, uscita, errore = esegui("verso", citazione)
            atteso = [canti[g][verso - 1], "", "",
                      f"Ostrana Orvanta - {LIBRI[libro]}, Canto {ROMANI[canto]}, Verso {verso}"]
            if stato != 0 or uscita.splitlines()[:4] != atteso:
                errori.append(f"verso {citazione}: {stato} {uscita.splitlines()[:4]} {errore}")
            # The rhyme partners by the positions of terza rima.
            n = len(canti[g])
            k = (verso + 1) // 3 if verso % 3 == 2 else (verso - 1) // 3 if verso % 3 == 1 else verso // 3 - 1
            compagni = [v for v in (3 * k - 1, 3 * k + 1, 3 * k + 3) if 1 <= v <= n and v != verso]
            stato, uscita, _ = esegui("rime", "--verso", citazione)
            righe = uscita.splitlines()
            attese = [f"{BREVI[libro]} {canto} {v}: {canti[g][v - 1]}" for v in compagni]
            if stato != 0 or righe[0] != f"{BREVI[libro]} {canto} {verso}: {canti[g][verso - 1]}" or righe[2:] != attese:
                errori.append(f"rime --verso {citazione}: {righe}")
        for citazione, uscita_attesa in SBAGLIATE:
            stato, uscita, errore = esegui("verso", citazione)
            if stato != uscita_attesa or uscita or not errore.startswith("orvanta-cli: "):
                errori.append(f"verso {citazione}: exit {stato} instead of {uscita_attesa}, {errore.strip()}")
    finally:
        shutil.rmtree(cartella)

    for e in errori:
        print("FAIL:", e)
    print(f"{len(PAROLE)} words, {len(FORME)} forms, {len(CITAZIONI) + len(SBAGLIATE)} citations tried, "
          f"{len(errori)} faults")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
