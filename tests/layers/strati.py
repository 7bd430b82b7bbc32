#!/usr/bin/env python3
"""Checks that the layers of src/ keep their arrows: every quoted include names a header of
the folder itself or of a layer the folder may use, and the standard-library layers include
no Qt header. Usage: strati.py SOURCE_DIR"""
import pathlib
import re
import sys

# Which layers each layer may include, besides itself.
USA = {
    "core": set(),
    "pdf": set(),
    "print": {"pdf", "core"},
    "widgets": {"core"},
    "views": {"widgets", "print", "pdf", "core"},
    "app": {"views", "widgets", "core"},
}
SENZA_QT = {"core", "pdf", "print"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def main(radice: pathlib.Path) -> int:
    src = radice / "src"
    sorgenti = {strato: [p for p in (src / strato).iterdir() if p.suffix in (".h", ".cpp")]
                for strato in USA}
    # Which layer holds each header, by file name (include paths are flat per layer).
    strato_di = {}
    for strato, files in sorgenti.items():
        for p in files:
            if p.suffix == ".h":
                strato_di.setdefault(p.name, strato)
    errori = []
    for strato, files in sorgenti.items():
        for p in files:
            for segno, nome in INCLUDE.findall(p.read_text(encoding="utf-8")):
                dove = f"{p.relative_to(radice)}: {nome}"
                if segno == "<":
                    if strato in SENZA_QT and re.match(r"Q[A-Za-z]", nome):
                        errori.append(f"{dove}: a Qt header in a standard-library layer")
                    continue
                altro = strato_di.get(pathlib.Path(nome).name)
                if altro is None:
                    errori.append(f"{dove}: no layer holds this header")
                elif altro != strato and altro not in USA[strato]:
                    errori.append(f"{dove}: {strato} may not use {altro}")
    for e in errori:
        print(e)
    print(f"{sum(len(f) for f in sorgenti.values())} files checked, {len(errori)} faults")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
