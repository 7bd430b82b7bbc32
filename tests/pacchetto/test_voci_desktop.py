#!/usr/bin/env python3
"""The desktop's view of the program, without building the package: the menu entry names
the window class the program's windows carry, the metainfo has a release entry for this
version and Italian texts beside the English ones, and both pass their validators.
Usage: test_voci_desktop.py DESKTOP_FILE METAINFO_FILE VERSION"""
import configparser
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

DESKTOP = METAINFO = VERSIONE = None
LINGUA = "{http://www.w3.org/XML/1998/namespace}lang"


class VociDesktop(unittest.TestCase):
    def test_voce_del_menu(self):
        voce = configparser.ConfigParser(interpolation=None)
        voce.optionxform = str
        voce.read(DESKTOP, encoding="utf-8")
        gruppo = voce["Desktop Entry"]
        # The window class of the program's windows (Qt takes it from the executable).
        self.assertEqual(gruppo.get("StartupWMClass"), "orvanta")
        self.assertEqual(gruppo.get("Exec").split()[0], "orvanta")
        subprocess.run(["desktop-file-validate", DESKTOP], check=True)

    def test_metainfo(self):
        radice = ET.parse(METAINFO).getroot()
        versioni = [r.get("version") for r in radice.iter("release")]
        self.assertIn(VERSIONE, versioni)
        for elemento in ("name", "summary"):
            lingue = {e.get(LINGUA) for e in radice.findall(elemento)}
            self.assertEqual(lingue, {None, "it"}, elemento)
        for descrizione in radice.iter("description"):
            lingue = {p.get(LINGUA) for p in descrizione.findall("p")}
            self.assertEqual(lingue, {None, "it"})
        subprocess.run(["appstreamcli", "validate", "--no-net", METAINFO], check=True,
                       stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    DESKTOP, METAINFO, VERSIONE = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
