#!/usr/bin/env python3
"""Packs XHTML documents into an EPUB e-book for the importer's tests, or makes a hostile
one.

usage: crea_epub.py [--entita LUOGO] OUT.epub DOC.xhtml...
       crea_epub.py --ostile CASO OUT.epub

The documents go into the spine in the order given, but into the zip in the reverse
order, so that a reader that followed the zip instead of the spine would be caught.
File names hold a blank, which the package document writes percent-encoded.

--entita declares an entity in a DTD of the book's own and uses it, where a reader that
walked from the reference into its declaration would loop: "contenitore" in
META-INF/container.xml, "pacchetto" in the package document (before the spine),
"documenti" in every XHTML document, "risate" nested ten deep ten times over (a thousand
million copies if expanded) in the package document and in every XHTML document.

--ostile makes a small book that expands to much: "br" a document of 30 MB of <br/>,
"spine" a spine naming one tiny document a million times.
"""
import argparse
import re
import zipfile

CONTAINER = """<?xml version="1.0" encoding="UTF-8"?>
{dtd}<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles>{uso}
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

OPF = """<?xml version="1.0" encoding="UTF-8"?>
{dtd}<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="id">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier id="id">ostrana-orvanta-prova</dc:identifier>
    <dc:title>{titolo}</dc:title>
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


def dtd(radice, entita):
    righe = "".join(f'  <!ENTITY {nome} "{valore}">\n' for nome, valore in entita)
    return f"<!DOCTYPE {radice} [\n{righe}]>\n"


def risate():
    """Ten entities, each ten times the one before: a thousand million copies of "ah"."""
    return [("r0", "ah")] + [(f"r{i}", f"&r{i - 1};" * 10) for i in range(1, 10)]


def voci_e_spine(n):
    voci = "\n".join(
        f'    <item id="d{i}" href="testo/parte%20{i}.xhtml" media-type="application/xhtml+xml"/>'
        for i in range(1, n + 1))
    spine = "\n".join(f'    <itemref idref="d{i}"/>' for i in range(1, n + 1))
    return voci, spine


def scrivi(uscita, container, opf, documenti):
    with zipfile.ZipFile(uscita, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip", zipfile.ZIP_STORED)
        z.writestr("META-INF/container.xml", container, zipfile.ZIP_DEFLATED)
        z.writestr("OEBPS/content.opf", opf, zipfile.ZIP_DEFLATED)
        z.writestr("OEBPS/nav.xhtml", NAV, zipfile.ZIP_DEFLATED)
        for i in range(len(documenti), 0, -1):
            z.writestr(f"OEBPS/testo/parte {i}.xhtml", documenti[i - 1], zipfile.ZIP_DEFLATED)


def con_entita(documento, entita, uso):
    """The document with its own DTD declaring the entities and a paragraph using one."""
    documento = documento.replace(b"<!DOCTYPE html>\n", dtd("html", entita).encode(), 1)
    return re.sub(b"<body>", b"<body>\n<p>" + uso.encode() + b"</p>", documento, count=1)


def libro(uscita, documenti, luogo):
    container_dtd = opf_dtd = uso_container = ""
    titolo = "Ostrana Orvanta"
    if luogo == "contenitore":
        container_dtd, uso_container = dtd("container", [("radici", "radici")]), "&radici;"
    elif luogo == "pacchetto":
        opf_dtd, titolo = dtd("package", [("titolo", titolo)]), "&titolo;"
    elif luogo == "risate":
        opf_dtd, titolo = dtd("package", risate()), "&r9;"
    if luogo == "documenti":
        documenti = [con_entita(d, [("autore", "Vorlano Belmurri")], "&autore;") for d in documenti]
    elif luogo == "risate":
        documenti = [con_entita(d, risate(), "&r9;") for d in documenti]
    voci, spine = voci_e_spine(len(documenti))
    scrivi(uscita, CONTAINER.format(dtd=container_dtd, uso=uso_container),
           OPF.format(dtd=opf_dtd, titolo=titolo, voci=voci, spine=spine), documenti)


def ostile(uscita, caso):
    testa = (b'<?xml version="1.0" encoding="utf-8"?>\n'
             b'<html xmlns="http://www.w3.org/1999/xhtml"><head><title>x</title></head><body>')
    coda = b"</body></html>\n"
    voci, spine = voci_e_spine(1)
    if caso == "br":
        documenti = [testa + b"<p>Canto I</p>" + b"<br/>" * (30 * 1024 * 1024 // 5) + coda]
    else:
        documenti = [testa + b"<p>uno</p>" + coda]
        spine = '    <itemref idref="d1"/>\n' * 1000000
    scrivi(uscita, CONTAINER.format(dtd="", uso=""),
           OPF.format(dtd="", titolo="Ostrana Orvanta", voci=voci, spine=spine), documenti)


def main():
    argomenti = argparse.ArgumentParser()
    argomenti.add_argument("--entita", choices=["contenitore", "pacchetto", "documenti", "risate"])
    argomenti.add_argument("--ostile", choices=["br", "spine"])
    argomenti.add_argument("uscita")
    argomenti.add_argument("documenti", nargs="*")
    a = argomenti.parse_args()
    if a.ostile:
        ostile(a.uscita, a.ostile)
        return
    documenti = []
    for nome in a.documenti:
        with open(nome, "rb") as f:
            documenti.append(f.read())
    libro(a.uscita, documenti, a.entita)


if __name__ == "__main__":
    main()
