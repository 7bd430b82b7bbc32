#!/usr/bin/env python3
"""The Bash completion of orvanta-cli, run by bash with bash-completion loaded, as on a
terminal: what it offers for a command line, and that it offers every command, print job
and option that the program's usage lists.
Usage: test_completamento.py ORVANTA_CLI COMPLETION_FILE"""
import os
import subprocess
import sys
import tempfile
import unittest

import comandi_cli

CLI = COMPLETAMENTO = None
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"

# Runs the completion function for the line in $1, the cursor at its end, and prints the
# offers one a line.
PROVA = r"""
source "$BASH_COMPLETION"
source "$COMPLETAMENTO"
COMP_LINE=$1
COMP_POINT=${#1}
read -ra COMP_WORDS <<<"$1"
[[ $1 == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMPREPLY=()
_orvanta_cli orvanta-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
"""

LIBRI = ["Inferno", "Purgatorio", "Paradiso"]
CANTI_INFERNO = [str(n) for n in range(1, 35)]
CANTI = CANTI_INFERNO[:33]
FILE = ["cartella", "due parole.txt", "testo.plq"]

# Line typed -> what Tab offers (in any order).
CASI = [
    ("orvanta-cli st", ["stampa"]),
    ("orvanta-cli -", ["--help", "--version"]),
    ("orvanta-cli --v", ["--version"]),
    ("orvanta-cli stampa canto ", LIBRI),
    ("orvanta-cli stampa canto P", ["Purgatorio", "Paradiso"]),
    ("orvanta-cli stampa canto Inferno ", CANTI_INFERNO),
    ("orvanta-cli stampa canto Paradiso ", CANTI),
    ("orvanta-cli stampa versi Purgatorio 3", ["3", "30", "31", "32", "33"]),
    ("orvanta-cli stampa versi Purgatorio 3 ", []),
    ("orvanta-cli stampa biografia ", [str(n) for n in range(9)]),
    ("orvanta-cli stampa opera ", ["-o", "--apri"]),
    ("orvanta-cli stampa opera --", ["--apri"]),
    # Options may stand anywhere, and a value is not taken for an argument.
    ("orvanta-cli stampa -o uscita.pdf canto ", LIBRI),
    ("orvanta-cli stampa --apri canto Inferno 5 -o ", FILE),
    ("orvanta-cli stampa canto -o uscita.pdf Inferno ", CANTI_INFERNO),
    ("orvanta-cli stampa -o t", ["testo.plq"]),
    ("orvanta-cli importa ", FILE),
    ("orvanta-cli importa d", ["due parole.txt"]),
    ("orvanta-cli importa testo.plq ", ["--prova", "--annulla"]),
    ("orvanta-cli importa --prova ", FILE),
    ("orvanta-cli c", ["cerca", "concordanza"]),
    ("orvanta-cli cerca ", []),
    ("orvanta-cli cerca --", ["--senza-accenti", "--parola"]),
    ("orvanta-cli concordanza --parola amor --", ["--senza-accenti", "--parola"]),
    ("orvanta-cli frequenze ", ["--primi"]),
    ("orvanta-cli frequenze --primi ", []),
    ("orvanta-cli frequenze --primi 20 ", ["--primi"]),
    ("orvanta-cli rime -", ["--verso"]),
    ("orvanta-cli rime --verso ", []),
    ("orvanta-cli verso ", []),
    ("orvanta-cli verso --terzina ", []),
    ("orvanta-cli verso -", ["--terzina", "--a-fronte"]),
    ("orvanta-cli affianca ", FILE),
    ("orvanta-cli affianca testo.plq --", ["--nome", "--lingua", "--elenco", "--rimuovi"]),
    ("orvanta-cli varianti --", ["--ignora-grafia"]),
    ("orvanta-cli metrica -", ["--sillabe", "--statistiche", "--cerca"]),
    ("orvanta-cli metrica --cerca ", ["sinalefe", "dialefe", "dieresi", "sineresi", "a-maiore",
                                      "a-minore", "piana", "tronca", "sdrucciola", "irregolare"]),
    ("orvanta-cli metrica --cerca d", ["dialefe", "dieresi"]),
    ("orvanta-cli metrica --sillabe ", []),
    ("orvanta-cli note ", ["elenca", "aggiungi", "elimina", "esporta"]),
    ("orvanta-cli note elenca --libro ", LIBRI),
    ("orvanta-cli note aggiungi -", ["--file", "--sostituisci"]),
    ("orvanta-cli note esporta -o ", FILE),
    ("orvanta-cli segnalibri ", ["elenca", "aggiungi", "elimina"]),
    ("orvanta-cli segnalibri elimina ", []),
    ("orvanta-cli sconosciuto ", []),
    ("orvanta-cli stampa sconosciuto ", []),
]


def completa(riga, cartella):
    ambiente = dict(os.environ, BASH_COMPLETION=BASH_COMPLETION, COMPLETAMENTO=COMPLETAMENTO)
    esito = subprocess.run(["bash", "--norc", "--noprofile", "-c", PROVA, "prova", riga],
                           capture_output=True, text=True, cwd=cartella, env=ambiente,
                           timeout=60, check=True)
    return [voce for voce in esito.stdout.splitlines() if voce]


class Completamento(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cartella = tempfile.TemporaryDirectory()
        os.mkdir(os.path.join(cls.cartella.name, "cartella"))
        for nome in FILE[1:]:
            open(os.path.join(cls.cartella.name, nome), "w", encoding="utf-8").close()

    @classmethod
    def tearDownClass(cls):
        cls.cartella.cleanup()

    def offerte(self, riga):
        return sorted(completa(riga, self.cartella.name))

    def test_offerte(self):
        for riga, attese in CASI:
            with self.subTest(riga=riga):
                self.assertEqual(self.offerte(riga), sorted(attese))

    def test_tutti_i_comandi_lavori_e_opzioni_del_programma(self):
        comandi = comandi_cli.comandi(CLI)
        self.assertEqual(self.offerte("orvanta-cli "), sorted(comandi))
        self.assertEqual(self.offerte("orvanta-cli stampa "), sorted(comandi_cli.lavori(CLI)))
        for comando in comandi:
            with self.subTest(comando=comando):
                # A command with actions ("note elenca") offers their options after the action.
                offerte = self.offerte(f"orvanta-cli {comando} -")
                for azione in self.offerte(f"orvanta-cli {comando} "):
                    offerte += self.offerte(f"orvanta-cli {comando} {azione} -")
                for opzione in comandi_cli.opzioni(CLI, comando):
                    self.assertIn(opzione, offerte)


if __name__ == "__main__":
    CLI, COMPLETAMENTO = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
