#!/usr/bin/env python3
"""The Debian package as the build makes it: cpack from the build's own configuration,
unpacked with dpkg -x into a temporary root. Its files must be those of the install
rules (cmake --install into a DESTDIR), owned by root with Debian's permissions; its
control fields filled in, the libraries found by dpkg-shlibdeps; the desktop entry and
the metainfo valid; the programs, manual pages and completion usable from the unpacked
tree; and lintian must find no error.
Usage: test_pacchetto.py BUILD_DIR VERSION"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

BUILD = VERSIONE = None
PREFISSO = "/usr"


def esegui(*comando, **opzioni):
    opzioni.setdefault("timeout", 600)
    return subprocess.run(comando, capture_output=True, text=True, check=True, **opzioni)


def albero(radice):
    """Every file and link under radice, as absolute paths of the installed system."""
    return {"/" + str(p.relative_to(radice)) for p in pathlib.Path(radice).rglob("*")
            if p.is_symlink() or not p.is_dir()}


class Pacchetto(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cartella = tempfile.TemporaryDirectory()
        tmp = pathlib.Path(cls.cartella.name)
        esegui("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", str(tmp / "cpack"))
        pacchetti = list((tmp / "cpack").glob("*.deb"))
        assert len(pacchetti) == 1, pacchetti
        cls.deb = pacchetti[0]
        cls.radice = tmp / "radice"
        esegui("dpkg-deb", "-x", str(cls.deb), str(cls.radice))
        cls.regole = tmp / "regole"
        esegui("cmake", "--install", BUILD, "--prefix", PREFISSO,
               env=dict(os.environ, DESTDIR=str(cls.regole)))
        cls.casa = tmp / "casa"
        cls.casa.mkdir()

    @classmethod
    def tearDownClass(cls):
        cls.cartella.cleanup()

    def campo(self, nome):
        return esegui("dpkg-deb", "-f", str(self.deb), nome).stdout.rstrip("\n")

    def test_i_file_sono_quelli_delle_regole_di_installazione(self):
        installati = albero(self.radice)
        self.assertEqual(installati, albero(self.regole))
        architettura = esegui("dpkg", "--print-architecture").stdout.strip()
        self.assertEqual(self.deb.name, f"orvanta_{VERSIONE}_{architettura}.deb")
        completamenti = esegui("pkg-config", "--variable=completionsdir", "bash-completion").stdout.strip()
        for atteso in ["/usr/bin/orvanta", "/usr/bin/orvanta-cli",
                       "/usr/share/applications/org.ostrana.Orvanta.desktop",
                       "/usr/share/metainfo/org.ostrana.Orvanta.metainfo.xml",
                       "/usr/share/icons/hicolor/scalable/apps/orvanta.svg",
                       "/usr/share/icons/hicolor/48x48/apps/orvanta.png",
                       "/usr/share/man/man1/orvanta.1.gz", "/usr/share/man/man1/orvanta-cli.1.gz",
                       completamenti + "/orvanta-cli",
                       "/usr/share/doc/orvanta/copyright", "/usr/share/doc/orvanta/changelog.gz"]:
            self.assertIn(atteso, installati)

    def test_changelog_e_pagine_compresse_senza_nome_ne_ora(self):
        compressi = sorted(self.radice.glob("usr/share/**/*.gz"))
        self.assertGreaterEqual(len(compressi), 3)
        for percorso in compressi:
            with self.subTest(percorso=percorso.name):
                testata = percorso.read_bytes()[:10]
                # gzip header: magic, method, flags (0x08: a file name follows), mtime.
                self.assertEqual(testata[:3], b"\x1f\x8b\x08")
                self.assertEqual(testata[3] & 0x08, 0)
                self.assertEqual(testata[4:8], b"\0\0\0\0")
        changelog = self.radice / "usr/share/doc/orvanta/changelog.gz"
        testo = subprocess.run(["zcat", str(changelog)], capture_output=True, check=True).stdout
        versione = subprocess.run(["dpkg-parsechangelog", "-l-", "-SVersion"], input=testo,
                                  capture_output=True, check=True).stdout.decode().strip()
        self.assertEqual(versione, VERSIONE)

    def test_proprietari_e_permessi(self):
        # dpkg-deb -c: "drwxr-xr-x root/root 0 2026-01-01 00:00 ./usr/bin/"
        for riga in esegui("dpkg-deb", "-c", str(self.deb)).stdout.splitlines():
            modo, proprietario, *_, percorso = riga.split()
            with self.subTest(percorso=percorso):
                self.assertEqual(proprietario, "root/root")
                if modo.startswith("d"):
                    atteso = "drwxr-xr-x"
                elif percorso.startswith("./usr/bin/"):
                    atteso = "-rwxr-xr-x"
                else:
                    atteso = "-rw-r--r--"
                self.assertEqual(modo, atteso)

    def test_campi_di_controllo(self):
        self.assertEqual(self.campo("Package"), "orvanta")
        self.assertEqual(self.campo("Version"), VERSIONE)
        self.assertEqual(self.campo("Architecture"), esegui("dpkg", "--print-architecture").stdout.strip())
        self.assertEqual(self.campo("Section"), "education")
        self.assertEqual(self.campo("Priority"), "optional")
        self.assertRegex(self.campo("Maintainer"), r"^[^<>]+ <[^<>@\s]+@[^<>@\s]+>$")
        self.assertRegex(self.campo("Homepage"), r"^https://")
        dipendenze = {re.split(r"[ (]", d.strip())[0] for d in self.campo("Depends").split(",")}
        # From dpkg-shlibdeps: the libraries the two programs link; besides them, what is
        # loaded at run time (Qt's plugins, the importer's libxml2 and libzip, SQLite for the
        # notes, the PDF writer's fontconfig and HarfBuzz), and the font the PDF writer draws
        # Greek and Cyrillic with.
        self.assertLessEqual({"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                              "libsqlite3-0", "libxml2", "qt6-qpa-plugins", "libfontconfig1",
                              "libharfbuzz0b", "libharfbuzz-subset0", "fonts-dejavu-core"}, dipendenze)
        self.assertTrue(any(d.startswith("libzip") for d in dipendenze), dipendenze)
        self.assertEqual(self.campo("Recommends"),
                         "xdg-utils, qt6-translations-l10n, fonts-wqy-microhei, fonts-liberation2")
        # A synopsis line, then paragraphs indented by one blank, " ." between them.
        sintesi, *descrizione = self.campo("Description").split("\n")
        self.assertTrue(0 < len(sintesi) < 80 and not sintesi.endswith("."), sintesi)
        self.assertGreater(len(descrizione), 3)
        for riga in descrizione:
            self.assertRegex(riga, r"^ (\.|\S.{0,78})$")
        self.assertIn(" .", descrizione)

    def test_voce_del_menu_e_metainfo_valide(self):
        esegui("desktop-file-validate",
               str(self.radice / "usr/share/applications/org.ostrana.Orvanta.desktop"))
        esegui("appstreamcli", "validate", "--no-net",
               str(self.radice / "usr/share/metainfo/org.ostrana.Orvanta.metainfo.xml"))

    def test_i_programmi_sono_ridotti_e_funzionano(self):
        for programma in ("orvanta", "orvanta-cli"):
            with self.subTest(programma=programma):
                percorso = self.radice / "usr/bin" / programma
                self.assertRegex(esegui("file", "-b", str(percorso)).stdout, r"ELF .*, stripped")
        ambiente = {"PATH": f"{self.radice}/usr/bin:/usr/bin:/bin", "HOME": str(self.casa),
                    "XDG_RUNTIME_DIR": str(self.casa)}
        ricerca = esegui("orvanta-cli", "cerca", "amor", env=ambiente)
        self.assertRegex(ricerca.stdout, r"\A(Inf|Purg|Par)\. \d+ \d+: .*\n(.*\n)*[1-9]\d* risultati\n\Z")
        uscita = self.casa / "canto.pdf"
        esegui("orvanta-cli", "stampa", "canto", "Paradiso", "33", "-o", str(uscita), env=ambiente)
        self.assertEqual(uscita.read_bytes()[:5], b"%PDF-")

    def test_man_e_bash_completion_li_trovano(self):
        ambiente = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80",
                        MANPATH=str(self.radice / "usr/share/man"))
        pagina = esegui("man", "orvanta-cli", env=ambiente).stdout
        self.assertIn("orvanta-cli - search, study, print and install", pagina)
        # bash-completion looks in every $XDG_DATA_DIRS/bash-completion/completions.
        caricamento = esegui(
            "bash", "--norc", "--noprofile", "-c",
            "source /usr/share/bash-completion/bash_completion && "
            "__load_completion orvanta-cli && complete -p orvanta-cli",
            env=dict(os.environ, XDG_DATA_DIRS=str(self.radice / "usr/share"),
                     BASH_COMPLETION_USER_DIR=str(self.casa)))
        self.assertEqual(caricamento.stdout.strip(), "complete -F _orvanta_cli orvanta-cli")

    def test_lintian_senza_errori(self):
        esito = subprocess.run(["lintian", "--tag-display-limit", "0", str(self.deb)],
                               capture_output=True, text=True, timeout=600, check=False)
        errori = [r for r in esito.stdout.splitlines() if r.startswith("E: ")]
        self.assertEqual(errori, [], esito.stdout)


if __name__ == "__main__":
    BUILD, VERSIONE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
