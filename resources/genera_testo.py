#!/usr/bin/env python3
"""Writes the stand-in poem text, resources/orvanta.plq, in the program's poem format.

The verses are made-up Italian-sounding lines, not the poem: the real text is a public
work that users install themselves (orvanta-cli importa FILE). The stand-in has the real
number of verses of every canto (read from the verse counts table), verses of at most 49
characters, the accented letters and guillemets of the real text, and a few verses that
begin with a blank or hold two blanks in a row, so that every view meets them.

Usage: genera_testo.py VERSE_COUNTS.tsv OUTPUT.plq
"""
import random
import sys

PRIMO_VERSO = "Testo di prova. Il vero: orvanta-cli importa FILE"

# (canto, verse) of the verses that begin with a blank.
RIENTRATI = {(1, 5), (3, 10), (40, 22), (77, 6), (100, 100)}

PAROLE = """
selva strada notte luce monte valle stella cielo mare vento fiume onda sole luna
ombra fuoco terra pietra porta passo voce lume cammino sentiero riva sponda nave
vela fronda ramo fiore rosa giglio spina cuore mente anima spirito occhio mano
volto sguardo pianto riso canto verso rima parola silenzio memoria speranza paura
amore fede ragione virtù colpa pena gloria grazia pace guerra città torre muro
giardino fonte prato collina pianura deserto nebbia pioggia neve tempesta aurora
sera mattino tramonto stagione anno secolo età maestro guida compagno viandante
pellegrino poeta saggio antico nuovo alto basso dolce amaro lieto triste chiaro
oscuro lento veloce fermo lontano vicino eterno breve grande piccolo primo ultimo
va viene sale scende guarda ascolta parla tace pensa sente cerca trova perde dice
""".split()

ACCENTATE = "città virtù però perché così già più giù là lì cioè poté andò udì mercé".split()
ELISE = "l'ombra l'alto dell'onda nell'aria d'amore un'altra quell'ora s'apre all'alba".split()
LEGAMI = "e ma poi che se come quando dove mentre né o".split()
ARTICOLI = "il lo la i gli le un una del della nel nella al alla dal dalla per con su tra fra".split()


def verso(rng):
    """One verse of about eleven syllables, at most 49 characters."""
    while True:
        parti = []
        for _ in range(rng.randint(3, 5)):
            r = rng.random()
            if r < 0.25:
                parti.append(rng.choice(ARTICOLI))
            elif r < 0.38:
                parti.append(rng.choice(LEGAMI))
            elif r < 0.48:
                parti.append(rng.choice(ACCENTATE))
            elif r < 0.56:
                parti.append(rng.choice(ELISE))
            parti.append(rng.choice(PAROLE))
        testo = " ".join(parti)
        testo = testo[0].upper() + testo[1:]
        r = rng.random()
        if r < 0.06:
            testo = "«" + testo + "»"
        elif r < 0.30:
            testo += rng.choice([",", ";", ":", ".", "!", "?"])
        if 24 <= len(testo) <= 49:
            return testo


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    conte = []
    for riga in open(sys.argv[1], encoding="utf-8"):
        if riga.startswith("#") or not riga.strip():
            continue
        campi = riga.split("\t")
        conte.append(int(campi[3]))
    assert len(conte) == 100 and sum(conte) == 14233

    rng = random.Random(1265)
    righe = [""]
    for g, n in enumerate(conte, start=1):
        for v in range(1, n + 1):
            if g == 1 and v == 1:
                testo = PRIMO_VERSO
            else:
                testo = verso(rng)
                # A few verses keep an indentation or a double blank, as old editions do.
                if (g, v) in RIENTRATI and len(testo) < 49:
                    testo = " " + testo
                elif (g * 11 + v) % 499 == 0 and len(testo) < 49:
                    testo = testo.replace(" ", "  ", 1)
            assert len(testo) <= 49
            righe.append(testo)
        righe.append("")
    righe.append("")
    dati = "\r\n".join(righe).encode("iso-8859-1") + b"\r\n\x00"
    with open(sys.argv[2], "wb") as f:
        f.write(dati)


if __name__ == "__main__":
    main()
