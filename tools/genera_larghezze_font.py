#!/usr/bin/python3
"""Writes src/pdf/font_widths_data.cpp: the built-in width tables of the PDF writer's
standard fonts, from the AFM files of Debian's fonts-urw-base35 (the published core-font
metrics), indexed by WinAnsiEncoding code (Symbol and ZapfDingbats by their own codes),
with the writer's filler widths for control codes and codes without a glyph.

Usage: tools/genera_larghezze_font.py [AFM folder] > src/pdf/font_widths_data.cpp
"""
import os
import sys

from fontTools import agl

# WinAnsiEncoding names two codes differently from the Unicode glyph list.
WINANSI_NAMES = {0xA0: "space", 0xAD: "hyphen"}

# (table name, AFM file or None for Courier, encoding, control-code filler, no-glyph filler)
TABLES = [
    ("Courier", None, "winansi", 600, 600),
    ("TimesRoman", "NimbusRoman-Regular.afm", "winansi", 333, 778),
    ("TimesBold", "NimbusRoman-Bold.afm", "winansi", 333, 778),
    ("TimesItalic", "NimbusRoman-Italic.afm", "winansi", 333, 778),
    ("TimesBoldItalic", "NimbusRoman-BoldItalic.afm", "winansi", 333, 778),
    ("Helvetica", "NimbusSans-Regular.afm", "winansi", 272, 750),
    ("HelveticaOblique", "NimbusSans-Regular.afm", "winansi", 259, 750),
    ("HelveticaBold", "NimbusSans-Bold.afm", "winansi", 311, 750),
    ("Symbol", "StandardSymbolsPS.afm", "builtin", 332, 600),
    ("ZapfDingbats", "D050000L.afm", "builtin", 600, 0),
]


def read_afm(path):
    """Widths by glyph name and by the font's own code."""
    by_name, by_code = {}, {}
    with open(path, encoding="latin-1") as afm:
        for line in afm:
            if not line.startswith("C "):
                continue
            fields = dict(part.strip().split(" ", 1) for part in line.split(";") if part.strip())
            width = round(float(fields["WX"]))
            by_name[fields["N"]] = width
            code = int(fields["C"])
            if code >= 0:
                by_code[code] = width
    return by_name, by_code


def winansi_name(code):
    if code in WINANSI_NAMES:
        return WINANSI_NAMES[code]
    try:
        character = bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return None
    return agl.UV2AGL.get(ord(character))


def table(afm_folder, afm, encoding, control, missing):
    if afm is None:
        return [600] * 256
    by_name, by_code = read_afm(os.path.join(afm_folder, afm))
    widths = []
    for code in range(256):
        if code < 32:
            widths.append(control)
        elif encoding == "builtin":
            widths.append(by_code.get(code, missing))
        else:
            widths.append(by_name.get(winansi_name(code), missing))
    return widths


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/type1/urw-base35"
    out = sys.stdout
    out.write("// Built-in width tables of the standard fonts, generated from the AFM files of\n"
              "// fonts-urw-base35 (the published core-font metrics) by tools/genera_larghezze_font.py.\n"
              "// Do not edit by hand.\n"
              "#include \"font_widths.h\"\n\nnamespace orvanta::pdf {\n\nnamespace {\n\n")
    for name, afm, encoding, control, missing in TABLES:
        widths = table(folder, afm, encoding, control, missing)
        out.write("constexpr WidthTable %s = {{\n" % name)
        for row in range(16):
            out.write("    " + ", ".join("%d" % w for w in widths[row * 16:row * 16 + 16]) + ",\n")
        out.write("}};\n\n")
    out.write("}  // namespace\n\nconst WidthTable& StandardWidthTable(StandardWidths which) {\n"
              "    static constexpr const WidthTable* Tables[] = {\n")
    for name, *_ in TABLES:
        out.write("        &%s,\n" % name)
    out.write("    };\n    return *Tables[static_cast<int>(which)];\n}\n\n}  // namespace orvanta::pdf\n")


if __name__ == "__main__":
    main()
