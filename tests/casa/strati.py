#!/usr/bin/env python3
"""Checks that the layers keep their arrows. Every quoted include names a file beside the
including one, or a path from the include root src/ ("core/testo/testo_poema.h") that
starts with its layer, or, in tests and benchmarks, a helper from tests/ ("support/...");
the layer named must be the includer's own or one it may use, and a room of the core that
stands alone (metrica) names no other room. Tests, benchmarks and fuzz
targets of a folder may use what the layer of the same name may use. The standard-library
layers include no Qt header, and no code under src/ or tools/ says `using namespace` of
another layer. Usage: strati.py SOURCE_DIR"""
import pathlib
import re
import sys

# Which layers each layer may include, besides itself. tools/ is the companion.
USA = {
    "core": set(),
    "pdf": set(),
    "print": {"pdf", "core"},
    "widgets": {"core"},
    "views": {"widgets", "print", "pdf", "core"},
    "app": {"views", "widgets", "core"},
    "tools": {"print", "core"},
}
SENZA_QT = {"core", "pdf", "print", "tools"}
# Rooms of the core that use no other room: the scansion reads whatever text it is given.
STANZE_SOLE = {"metrica"}
# Folders of tests/ that mirror no layer: the content resources' tests read the core; the
# shared helpers serve every layer.
SPECCHI = {"resources": "core"}
CARTELLE = ("src", "tools", "tests", "bench", "fuzz")
SORGENTI = (".h", ".cpp", ".c")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
USING = re.compile(r"^\s*using\s+namespace\s+(?:orvanta::)?(\w+)", re.M)


def strato_di(rel: pathlib.PurePath) -> tuple[str | None, set[str]]:
    """The layer a file belongs to and the layers it may include: None with every layer
    for the tests' shared helpers and for folders that include nothing of src/."""
    cima, resto = rel.parts[0], rel.parts[1:]
    if cima == "tools":
        return "tools", USA["tools"] | {"tools"}
    if cima == "src":
        return resto[0], USA[resto[0]] | {resto[0]}
    specchio = SPECCHI.get(resto[0], resto[0]) if len(resto) > 1 else None
    if specchio in USA:
        return specchio, USA[specchio] | {specchio}
    return None, set(USA)


def controlla(radice: pathlib.Path) -> tuple[list[str], int]:
    errori, contati = [], 0
    for cartella in CARTELLE:
        for p in sorted((radice / cartella).rglob("*")):
            if p.suffix not in SORGENTI or not p.is_file():
                continue
            contati += 1
            rel = p.relative_to(radice)
            strato, permessi = strato_di(rel)
            testo = p.read_text(encoding="utf-8")
            for segno, nome in INCLUDE.findall(testo):
                dove = f"{rel}: {nome}"
                if segno == "<":
                    if strato in SENZA_QT and re.match(r"Q[A-Za-z]", nome):
                        errori.append(f"{dove}: a Qt header in a standard-library layer")
                    continue
                if nome.endswith(".moc") or (p.parent / nome).is_file() and "/" not in nome:
                    continue
                if (radice / "src" / nome).is_file():
                    altro = nome.split("/")[0]
                    if altro not in permessi:
                        errori.append(f"{dove}: {strato} may not use {altro}")
                    stanza = rel.parts[2] if rel.parts[:2] == ("src", "core") else None
                    if stanza in STANZE_SOLE and nome.split("/")[:2] != ["core", stanza]:
                        errori.append(f"{dove}: the room {stanza} uses no other room")
                elif cartella in ("tests", "bench") and (radice / "tests" / nome).is_file():
                    continue
                else:
                    errori.append(f"{dove}: names no file beside it nor from the include root")
            if cartella in ("src", "tools"):
                for spazio in USING.findall(testo):
                    if spazio in USA and spazio != strato:
                        errori.append(f"{rel}: using namespace {spazio}: name the layer at each use")
    return errori, contati


def main(radice: pathlib.Path) -> int:
    errori, contati = controlla(radice)
    for e in errori:
        print(e)
    print(f"{contati} files checked, {len(errori)} faults")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
