#!/usr/bin/env python3
"""The companion loads the libraries only some commands need when a command first needs
them: a process that searches or prints the poem pays for none of them at start-up.
The dynamic linker's own account (LD_DEBUG=files) says what each run loaded.

Usage: librerie_al_bisogno.py ORVANTA_CLI SONAME...
The sonames are those loaded on demand: the writer's fontconfig and HarfBuzz (its subsetter
too), the notes' SQLite and the importer's libxml2 and libzip."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = ""
SONAMES = []
FONT_LIBS = ("libfontconfig", "libharfbuzz")


def caricate(argomenti, ambiente, ingresso=None):
    """Runs the companion; returns the libraries the dynamic linker loaded, and the run."""
    ambiente = dict(ambiente, LD_DEBUG="files")
    esito = subprocess.run([CLI, *argomenti], env=ambiente, input=ingresso, capture_output=True,
                           text=True, timeout=120)
    return set(re.findall(r"\bfile=(\S+) \[0\];", esito.stderr)), esito


class LibrerieAlBisogno(unittest.TestCase):
    def setUp(self):
        self.cartella = tempfile.TemporaryDirectory()
        base = self.cartella.name
        self.ambiente = dict(os.environ, HOME=base, XDG_DATA_HOME=os.path.join(base, "dati"),
                             XDG_CONFIG_HOME=os.path.join(base, "config"))

    def tearDown(self):
        self.cartella.cleanup()

    def test_nessuna_e_collegata(self):
        dinamica = subprocess.run(["readelf", "-d", CLI], capture_output=True, text=True,
                                  check=True).stdout
        collegate = set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^]]+)\]", dinamica))
        self.assertTrue(collegate, dinamica)
        self.assertFalse(collegate & set(SONAMES), collegate)

    def test_ricerca_e_stampe_del_poema_non_ne_caricano(self):
        pdf = os.path.join(self.cartella.name, "canto.pdf")
        for argomenti in (["cerca", "amore"], ["stampa", "canto", "Inferno", "5", "-o", pdf],
                          ["stampa", "opera", "-o", pdf]):
            with self.subTest(argomenti=argomenti):
                librerie, esito = caricate(argomenti, self.ambiente)
                self.assertEqual(esito.returncode, 0, esito.stderr[-2000:])
                self.assertIn("libc.so.6", librerie)
                self.assertFalse(librerie & set(SONAMES), librerie)
                self.assertFalse([l for l in librerie if l.startswith(FONT_LIBS)], librerie)

    def test_il_testo_oltre_windows_1252_le_carica_e_arriva_sulla_pagina(self):
        librerie, esito = caricate(["note", "aggiungi", "Inf. 1 1", "-"], self.ambiente,
                                   "Ωμέγα жизнь 日本\n")
        self.assertEqual(esito.returncode, 0, esito.stderr[-2000:])
        self.assertFalse([l for l in librerie if l.startswith(FONT_LIBS)], librerie)
        pdf = os.path.join(self.cartella.name, "note.pdf")
        librerie, esito = caricate(["note", "esporta", "-o", pdf], self.ambiente)
        self.assertEqual(esito.returncode, 0, esito.stderr[-2000:])
        for soname in SONAMES:
            if soname.startswith(FONT_LIBS):
                self.assertIn(soname, librerie)
        testo = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                               check=True).stdout
        for parola in ("Ωμέγα", "жизнь", "日本"):
            self.assertIn(parola, testo)
        caratteri = subprocess.run(["pdffonts", pdf], capture_output=True, text=True,
                                   check=True).stdout
        self.assertIn("CID TrueType", caratteri)


if __name__ == "__main__":
    CLI, *SONAMES = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
