#!/usr/bin/python3
"""Writes src/pdf/font_widths_data.cpp: the built-in width tables of the PDF writer's
standard fonts, from the AFM files of Debian's fonts-urw-base35 (the published core-font
metrics), indexed by WinAnsiEncoding code (Symbol and ZapfDingbats by their own codes),
with the writer's filler widths for control codes and codes without a glyph.

Each glyph of an AFM file is placed by its own name: the complete Adobe Glyph List (and the
"uniXXXX" and "uXXXX" forms) gives the name's characters, and Windows-1252 their codes.
A code that two glyphs of different widths claim, or a character of the code page that the
font lacks, stops the generator rather than guessing.

Usage: tools/genera_larghezze_font.py [AFM folder] > src/pdf/font_widths_data.cpp
"""
import re
import sys

from fontTools import agl

# Where WinAnsiEncoding draws a code with another glyph than the code page's character:
# the no-break space with "space", the soft hyphen with "hyphen".
WINANSI_GLYPHS = {0xA0: "space", 0xAD: "hyphen"}

# Bytes that Windows-1252 leaves without a character.
UNASSIGNED = {0x81, 0x8D, 0x8F, 0x90, 0x9D}
# 127 is a control code in Windows-1252 but a code without a glyph in the tables.
NO_GLYPH = UNASSIGNED | {0x7F}

# (table name, AFM file or None for Courier, encoding, control-code filler, no-glyph filler)
TABLES = [
    ("Courier", None, "winansi", 600, 600),
    ("TimesRoman", "NimbusRoman-Regular.afm", "winansi", 333, 778),
    ("TimesBold", "NimbusRoman-Bold.afm", "winansi", 333, 778),
    ("TimesItalic", "NimbusRoman-Italic.afm", "winansi", 333, 778),
    ("TimesBoldItalic", "NimbusRoman-BoldItalic.afm", "winansi", 333, 778),
    ("Helvetica", "NimbusSans-Regular.afm", "winansi", 272, 750),
    ("HelveticaOblique", "NimbusSans-Italic.afm", "winansi", 259, 750),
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


def characters(name):
    """The Unicode characters a glyph name stands for."""
    if name in agl.LEGACY_AGL2UV:
        return [chr(value) for value in agl.LEGACY_AGL2UV[name]]
    match = re.fullmatch(r"uni([0-9A-F]{4})|u([0-9A-F]{4,6})", name)
    if match:
        return [chr(int(match.group(1) or match.group(2), 16))]
    return []


def winansi_code(character):
    try:
        encoded = character.encode("cp1252")
    except UnicodeEncodeError:
        return None
    return encoded[0] if len(encoded) == 1 and encoded[0] >= 32 else None


def winansi_widths(path, by_name):
    """Width by Windows-1252 code of every glyph the font has for the code page."""
    widths = {}
    for name, width in by_name.items():
        for character in characters(name):
            code = winansi_code(character)
            if code is None or code in WINANSI_GLYPHS:
                continue
            if widths.setdefault(code, width) != width:
                sys.exit("%s: code %d has two glyphs of different widths" % (path, code))
    for code, name in WINANSI_GLYPHS.items():
        widths[code] = by_name[name]
    lacking = [code for code in range(32, 256) if code not in NO_GLYPH and code not in widths]
    if lacking:
        sys.exit("%s: no glyph for the codes %s" % (path, lacking))
    return widths


def table(afm_folder, afm, encoding, control, missing):
    if afm is None:
        return [600] * 256
    path = "%s/%s" % (afm_folder, afm)
    by_name, by_code = read_afm(path)
    by_winansi = by_code if encoding == "builtin" else winansi_widths(path, by_name)
    return [control if code < 32 else by_winansi.get(code, missing) for code in range(256)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/type1/urw-base35"
    out = sys.stdout
    out.write("// Built-in width tables of the standard fonts, generated from the AFM files of\n"
              "// fonts-urw-base35 (the published core-font metrics) by tools/genera_larghezze_font.py.\n"
              "// Do not edit by hand. The tables keep the generator's rows of sixteen codes.\n"
              "// clang-format off\n"
              "#include \"pdf/font_widths.h\"\n\nnamespace orvanta::pdf {\n\nnamespace {\n\n")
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
