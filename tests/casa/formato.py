#!/usr/bin/env python3
"""Checks the house style: every source under src/, tools/, tests/, bench/ and fuzz/ is as
clang-format lays it out by the tree's .clang-format. Usage: formato.py SOURCE_DIR; exit 1
naming each file that differs (clang-format -i FILE mends it)."""
import pathlib
import subprocess
import sys

CARTELLE = ("src", "tools", "tests", "bench", "fuzz")
SORGENTI = (".cpp", ".c", ".h")


def main(radice: pathlib.Path) -> int:
    files = sorted(str(p) for cartella in CARTELLE for p in (radice / cartella).rglob("*")
                   if p.suffix in SORGENTI and p.is_file())
    esito = subprocess.run(["clang-format", "--dry-run", "--Werror", "--style=file", *files],
                           capture_output=True, text=True)
    diversi = sorted({riga.split(":")[0] for riga in esito.stderr.splitlines()
                      if ": error: code should be clang-formatted" in riga})
    for f in diversi:
        print(f"{pathlib.Path(f).relative_to(radice)}: not in the house style (clang-format -i)")
    if esito.returncode != 0 and not diversi:
        print(esito.stderr)
    print(f"{len(files)} files checked, {len(diversi)} not in the house style")
    return 1 if esito.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve()))
