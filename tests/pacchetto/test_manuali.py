#!/usr/bin/env python3
"""The manual pages as man shows them: no warning from groff, and the page of orvanta-cli
documents every command, print job and option that the program's usage lists.
Usage: test_manuali.py ORVANTA_CLI MAN_DIR"""
import gzip
import os
import re
import subprocess
import sys
import unittest

import comandi_cli

CLI = MAN = None


def avvisi(pagina):
    """groff's warnings on the page, as lintian asks man for them."""
    ambiente = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANROFFSEQ="")
    esito = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", pagina],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                           env=ambiente, timeout=60, check=False)
    return esito.returncode, esito.stderr


def roff(nome):
    with gzip.open(os.path.join(MAN, nome), "rt", encoding="utf-8") as f:
        return f.read()


def sezioni(roff, livello):
    """The sections (".SH") or subsections (".SS") of a roff text, by title."""
    parti = re.split(rf"^\.{livello} (.*)$", roff, flags=re.M)
    return {titolo.strip('"'): corpo for titolo, corpo in zip(parti[1::2], parti[2::2])}


class Manuali(unittest.TestCase):
    def test_le_pagine_si_formattano_senza_avvisi(self):
        for nome, proprie in (("orvanta.1.gz", ["OPTIONS", "EXAMPLES"]),
                              ("orvanta-cli.1.gz", ["COMMANDS"])):
            with self.subTest(pagina=nome):
                self.assertEqual(avvisi(os.path.join(MAN, nome)), (0, ""))
                titoli = set(sezioni(roff(nome), "SH"))
                for titolo in ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "FILES",
                               "ENVIRONMENT", "SEE ALSO", *proprie]:
                    self.assertIn(titolo, titoli)

    def test_nessuna_parola_va_a_capo_con_un_trattino(self):
        # The man macros' .TH turns hyphenation back on: .nh must come after it, or a
        # command, a path or a variable may be broken at a hyphen that is not in it.
        for nome in ("orvanta.1.gz", "orvanta-cli.1.gz"):
            with self.subTest(pagina=nome):
                righe = roff(nome).splitlines()
                titolo = next(i for i, r in enumerate(righe) if r.startswith(".TH "))
                self.assertIn(".nh", righe[titolo + 1:titolo + 3])
                ambiente = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="60")
                testo = subprocess.run(["man", "-E", "UTF-8", "-l", "-Tutf8",
                                        os.path.join(MAN, nome)], capture_output=True,
                                       text=True, env=ambiente, timeout=60, check=True).stdout
                spezzate = [r for r in testo.splitlines() if r.rstrip().endswith("\u2010")]
                self.assertEqual(spezzate, [])

    def test_ogni_comando_ha_la_sua_sezione_con_le_sue_opzioni(self):
        comandi = sezioni(sezioni(roff("orvanta-cli.1.gz"), "SH")["COMMANDS"], "SS")
        nomi = {titolo.split()[0] for titolo in comandi}
        self.assertEqual(nomi, set(comandi_cli.comandi(CLI)))
        for titolo, corpo in comandi.items():
            nome = titolo.split()[0]
            for opzione in comandi_cli.opzioni(CLI, nome):
                with self.subTest(comando=nome, opzione=opzione):
                    self.assertIn(opzione, titolo)
                    self.assertIn(rf"\fB{opzione}\fR", corpo.replace(r"\-", "-"))

    def test_ogni_lavoro_di_stampa_e_descritto(self):
        stampa = next(corpo for titolo, corpo in sezioni(roff("orvanta-cli.1.gz"), "SS").items()
                      if titolo.startswith("stampa "))
        for lavoro in comandi_cli.lavori(CLI):
            with self.subTest(lavoro=lavoro):
                self.assertRegex(stampa, rf"(?m)^(\\fB\w+\\fR, )*\\fB{lavoro}\\fR")


if __name__ == "__main__":
    CLI, MAN = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
