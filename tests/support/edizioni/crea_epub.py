#!/usr/bin/env python3
"""Packs XHTML documents into an EPUB e-book for the importer's tests.

usage: crea_epub.py OUT.epub DOC.xhtml...

The documents go into the spine in the order given, but into the zip in the reverse
order, so that a reader that followed the zip instead of the spine would be caught.
File names hold a blank, which the package document writes percent-encoded.
"""
import sys
import zipfile

CONTAINER = """<?xml version="1.0" encoding="UTF-8"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles>
    <rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>
  </rootfiles>
</container>
"""

NAV = """<?xml version="1.0" encoding="utf-8"?>
<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops">
<head><title>Indice</title></head>
<body><nav epub:type="toc"><ol><li><a href="testo/parte%201.xhtml">Inizio</a></li></ol></nav></body>
</html>
"""


def main():
    uscita, documenti = sys.argv[1], sys.argv[2:]
    voci = "\n".join(
        f'    <item id="d{i}" href="testo/parte%20{i}.xhtml" media-type="application/xhtml+xml"/>'
        for i in range(1, len(documenti) + 1))
    spine = "\n".join(f'    <itemref idref="d{i}"/>' for i in range(1, len(documenti) + 1))
    opf = f"""<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="id">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier id="id">ostrana-orvanta-prova</dc:identifier>
    <dc:title>Ostrana Orvanta</dc:title>
    <dc:language>it</dc:language>
  </metadata>
  <manifest>
    <item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>
{voci}
  </manifest>
  <spine>
{spine}
  </spine>
</package>
"""
    with zipfile.ZipFile(uscita, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip", zipfile.ZIP_STORED)
        z.writestr("META-INF/container.xml", CONTAINER, zipfile.ZIP_DEFLATED)
        z.writestr("OEBPS/content.opf", opf, zipfile.ZIP_DEFLATED)
        z.writestr("OEBPS/nav.xhtml", NAV, zipfile.ZIP_DEFLATED)
        for i in range(len(documenti), 0, -1):
            with open(documenti[i - 1], "rb") as f:
                z.writestr(f"OEBPS/testo/parte {i}.xhtml", f.read(), zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
