#!/usr/bin/env python3
"""Names every source file (.cpp, .c, .h) under src/, tools/, tests/, bench/ and fuzz/ that
no build target holds. Usage: bersagli.py SOURCE_DIR LIST, where LIST holds the absolute
paths of the files the targets hold, one a line (the configuration writes it). Exit 1 when
a file is in no target."""
import pathlib
import sys

CARTELLE = ("src", "tools", "tests", "bench", "fuzz")
SORGENTI = (".cpp", ".c", ".h")


def senza_bersaglio(radice: pathlib.Path, presi: set[pathlib.Path]) -> list[str]:
    orfani = []
    for cartella in CARTELLE:
        for p in sorted((radice / cartella).rglob("*")):
            if p.suffix in SORGENTI and p.is_file() and p.resolve() not in presi:
                orfani.append(str(p.relative_to(radice)))
    return orfani


def main(radice: pathlib.Path, elenco: pathlib.Path) -> int:
    presi = {pathlib.Path(r).resolve() for r in elenco.read_text().splitlines() if r}
    orfani = senza_bersaglio(radice.resolve(), presi)
    for o in orfani:
        nota = ""
        if o.startswith("tests/") and o.endswith(".cpp"):
            nota = " (tests are named test_*.cpp; other files join a target as its helpers)"
        print(f"{o}: in no build target{nota}")
    return 1 if orfani else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])))
