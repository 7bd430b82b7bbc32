#!/usr/bin/env python3
"""The house's checks fail on a planted fault and pass without it: the layer check, the
check that every source is in a build target (also through a real configuration of a copy
of the tree, with a test file of each name pattern planted), and the format check.
Usage: test_casa.py SOURCE_DIR"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

QUI = pathlib.Path(__file__).resolve().parent
RADICE = pathlib.Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else QUI.parents[1]


def esegui(*comando: str, cwd=None) -> subprocess.CompletedProcess:
    return subprocess.run(list(comando), capture_output=True, text=True, cwd=cwd)


def scrivi(radice: pathlib.Path, files: dict[str, str]) -> None:
    for nome, testo in files.items():
        (radice / nome).parent.mkdir(parents=True, exist_ok=True)
        (radice / nome).write_text(testo)


class Strati(unittest.TestCase):
    PULITO = {
        "src/core/testo/a.h": "#pragma once\n#include <string>\n",
        "src/widgets/schermo.h": '#pragma once\n#include "core/testo/a.h"\n#include <QWidget>\n',
        "src/views/v.cpp": '#include "widgets/schermo.h"\n#include "v.h"\n'
                           "namespace orvanta::views {\nusing namespace std::literals;\n}\n",
        "src/views/v.h": "#pragma once\n",
        "tests/support/aiuto.h": '#pragma once\n#include "views/v.h"\n',
        "tests/core/test_a.cpp": '#include "core/testo/a.h"\n#include "support/aiuto.h"\n',
    }
    # A planted fault, the file it is planted in, and what the report must say.
    GUASTI = [
        ("src/core/testo/b.cpp", '#include "widgets/schermo.h"\n', "core may not use widgets"),
        ("src/views/w.cpp", '#include "schermo.h"\n', "names no file beside it"),
        ("src/core/testo/c.cpp", "#include <QString>\n", "a Qt header in a standard-library layer"),
        ("src/views/u.cpp", "namespace orvanta::views {\nusing namespace core;\n}\n",
         "using namespace core"),
        ("tools/t.cpp", '#include "views/v.h"\n', "tools may not use views"),
        ("tests/core/test_b.cpp", '#include "views/v.h"\n', "core may not use views"),
        ("fuzz/core/fuzz_c.cpp", '#include "widgets/schermo.h"\n', "core may not use widgets"),
    ]

    def controlla(self, extra: dict[str, str]) -> subprocess.CompletedProcess:
        with tempfile.TemporaryDirectory() as d:
            scrivi(pathlib.Path(d), {**self.PULITO, **extra})
            for cartella in ("tools", "bench", "fuzz"):
                (pathlib.Path(d) / cartella).mkdir(exist_ok=True)
            return esegui("python3", str(QUI / "strati.py"), d)

    def test_un_albero_pulito_passa(self):
        esito = self.controlla({})
        self.assertEqual(esito.returncode, 0, esito.stdout)

    def test_ogni_guasto_piantato_e_nominato(self):
        for file, testo, attesa in self.GUASTI:
            with self.subTest(file=file):
                esito = self.controlla({file: testo})
                self.assertEqual(esito.returncode, 1, esito.stdout)
                self.assertIn(f"{file}: ", esito.stdout)
                self.assertIn(attesa, esito.stdout)
                self.assertIn("1 faults", esito.stdout)


class Bersagli(unittest.TestCase):
    def test_un_file_in_nessun_bersaglio_e_nominato(self):
        with tempfile.TemporaryDirectory() as d:
            radice = pathlib.Path(d)
            scrivi(radice, {"src/core/a.cpp": "", "tests/pdf/test_y.cpp": "",
                            "tests/pdf/x_test.cpp": "", "bench/b.h": ""})
            elenco = radice / "elenco.txt"
            elenco.write_text(f"{radice / 'src/core/a.cpp'}\n{radice / 'tests/pdf/test_y.cpp'}\n")
            esito = esegui("python3", str(QUI / "bersagli.py"), d, str(elenco))
            self.assertEqual(esito.returncode, 1)
            nominati = sorted(riga.split(":")[0] for riga in esito.stdout.splitlines())
            self.assertEqual(nominati, ["bench/b.h", "tests/pdf/x_test.cpp"])

    def configura(self, piantato: str) -> tuple[subprocess.CompletedProcess, pathlib.Path]:
        """Configures a copy of the tree with one file planted in it."""
        copia = pathlib.Path(self.cartella.name) / "albero"
        shutil.copytree(RADICE, copia, ignore=shutil.ignore_patterns(".git", "build*"))
        (copia / piantato).write_text("#include <gtest/gtest.h>\nTEST(Piantato, Passa) {}\n")
        build = copia / "build"
        return esegui("cmake", "-S", str(copia), "-B", str(build), "-G", "Ninja"), build

    def setUp(self):
        self.cartella = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.cartella.cleanup()

    def test_un_file_di_prova_col_vecchio_nome_ferma_la_configurazione(self):
        esito, _ = self.configura("tests/pdf/nuovo_test.cpp")
        self.assertNotEqual(esito.returncode, 0)
        self.assertIn("tests/pdf/nuovo_test.cpp: in no build target", esito.stdout + esito.stderr)

    def test_un_file_di_prova_col_nome_della_casa_entra_nelle_prove(self):
        esito, build = self.configura("tests/core/test_piantato.cpp")
        self.assertEqual(esito.returncode, 0, esito.stdout + esito.stderr)
        comandi = esegui("ninja", "-C", str(build), "-t", "targets", "all").stdout
        self.assertIn("orvanta_core_tests.dir/test_piantato.cpp.o", comandi)


class Formato(unittest.TestCase):
    def test_un_file_fuori_stile_e_nominato(self):
        with tempfile.TemporaryDirectory() as d:
            radice = pathlib.Path(d)
            shutil.copy(RADICE / ".clang-format", radice)
            scrivi(radice, {"src/core/bene.cpp": "int f()\n{\n    return 1;\n}\n"})
            self.assertEqual(esegui("python3", str(QUI / "formato.py"), d).returncode, 0)
            scrivi(radice, {"src/core/male.cpp": "int  g( ){return 1;}\n"})
            esito = esegui("python3", str(QUI / "formato.py"), d)
            self.assertEqual(esito.returncode, 1)
            self.assertIn("src/core/male.cpp: not in the house style", esito.stdout)
            self.assertNotIn("bene.cpp", esito.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
