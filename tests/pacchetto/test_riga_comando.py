#!/usr/bin/env python3
"""The options that only print, "-h", "--help", "-v" and "--version", of the program and of
orvanta-cli, run with no display at all: each prints on the standard output, nothing on
the standard error, and ends with status 0; and the companion's usage, one command a line
with its options, has its descriptions at one column.
Usage: test_riga_comando.py ORVANTA_CLI [ORVANTA]"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

import comandi_cli

CLI = PROGRAMMA = None
VERSIONE = re.compile(r"^(orvanta|orvanta-cli) \(Ostrana Orvanta\) \d+\.\d+\.\d+\n$")


def esegui(*riga):
    """Exit status, standard output and standard error, with no display and a home of its
    own."""
    with tempfile.TemporaryDirectory() as casa:
        ambiente = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
                    and not k.startswith("XDG_")}
        ambiente.update(HOME=casa, XDG_RUNTIME_DIR=casa)
        esito = subprocess.run(list(riga), capture_output=True, text=True, env=ambiente,
                               timeout=60, check=False)
    return esito.returncode, esito.stdout, esito.stderr


class RigaComando(unittest.TestCase):
    def programmi(self):
        return [p for p in (CLI, PROGRAMMA) if p]

    def test_aiuto_e_versione_sullo_standard_output(self):
        for programma in self.programmi():
            nome = os.path.basename(programma)
            for opzione in ("-h", "--help"):
                with self.subTest(programma=nome, opzione=opzione):
                    stato, uscita, errori = esegui(programma, opzione)
                    self.assertEqual((stato, errori), (0, ""))
                    self.assertTrue(uscita.startswith(f"uso: {nome} "), uscita)
                    self.assertIn("--version", uscita)
            for opzione in ("-v", "--version"):
                with self.subTest(programma=nome, opzione=opzione):
                    stato, uscita, errori = esegui(programma, opzione)
                    self.assertEqual((stato, errori), (0, ""))
                    self.assertRegex(uscita, VERSIONE)
                    self.assertTrue(uscita.startswith(nome + " "))

    def test_il_compagno_senza_comando_resta_un_errore_d_uso(self):
        stato, uscita, errori = esegui(CLI)
        self.assertEqual((stato, uscita), (2, ""))
        self.assertEqual(errori, esegui(CLI, "--help")[1])

    def test_l_uso_del_compagno_allinea_le_colonne_e_mostra_le_opzioni(self):
        _, uscita, _ = esegui(CLI, "--help")
        righe = [r for r in uscita.splitlines() if r.startswith("  ")]
        self.assertEqual([r.split()[0] for r in righe], comandi_cli.comandi(CLI))
        # The synopsis, at least three blanks, the description: all at one column.
        colonne = {re.match(r"^  \S+(?: {1,2}\S+)* {3,}", r).end() for r in righe}
        self.assertEqual(len(colonne), 1, uscita)
        self.assertEqual(comandi_cli.opzioni(CLI, "concordanza"), ["--senza-accenti", "--parola", "--grafico"])


if __name__ == "__main__":
    CLI = sys.argv[1]
    PROGRAMMA = sys.argv[2] if len(sys.argv) > 2 else None
    unittest.main(argv=sys.argv[:1])
