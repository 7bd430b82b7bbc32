"""What the PDF writer should read from a TrueType file, computed with fontTools.

Prints three lines: the family name as a PDF name, the FontDescriptor entries, and the
256 advance widths by Windows-1252 code, in thousandths of the em.
"""
import sys

from fontTools.ttLib import TTFont


def main(path):
    font = TTFont(path)
    scale = 1000 / font["head"].unitsPerEm

    def scaled(value):
        return round(value * scale)

    windows = [t for t in font["cmap"].tables if t.platformID == 3 and t.format == 4]
    symbolic = bool(windows) and windows[0].platEncID == 0
    cmap = windows[0].cmap if windows else {}
    order = font.getGlyphOrder()
    glyf = font["glyf"]
    widths, box = [], [0, 0, 0, 0]
    for code in range(256):
        if symbolic:
            name = cmap.get(0xF000 + code) or cmap.get(code)
        else:
            try:
                name = cmap.get(ord(bytes([code]).decode("cp1252")))
            except UnicodeDecodeError:
                name = None
        name = name or order[0]
        widths.append(scaled(font["hmtx"][name][0]))
        glyph = glyf[name]
        if glyph.numberOfContours > 0 or (glyph.numberOfContours == 0 and hasattr(glyph, "xMin")):
            box = [min(box[0], glyph.xMin), min(box[1], glyph.yMin), max(box[2], glyph.xMax), max(box[3], glyph.yMax)]
    family = "".join(
        ch for record in font["name"].names
        if record.platformID == 3 and record.platEncID == (0 if symbolic else 1) and record.nameID == 1
        for ch in record.toUnicode() if " " < ch < "\x7f" and ch not in "()<>[]{}/%#")
    os2, post = font["OS/2"], font["post"]
    angle = round(post.italicAngle, 2)
    flags = (64 if angle != 0 else 0) + (1 if post.isFixedPitch else 0) + (4 if symbolic else 32)
    ascent = scaled(os2.usWinAscent)
    angle_text = ("%d" % angle) if angle == int(angle) else ("%g" % angle)
    print(family)
    print("/Flags %d /FontBBox [ %d %d %d %d ] /MissingWidth %d /StemV %d /ItalicAngle %s /CapHeight %d "
          "/XHeight %d /Ascent %d /Descent %d /MaxWidth %d /AvgWidth %d" % (
              flags, *[scaled(v) for v in box], scaled(font["hmtx"][order[0]][0]),
              70 if os2.usWeightClass < 501 else 120, angle_text, ascent, ascent // 2, ascent,
              -scaled(os2.usWinDescent), scaled(font["hhea"].advanceWidthMax), scaled(os2.xAvgCharWidth)))
    print(" ".join(str(w) for w in widths))


if __name__ == "__main__":
    main(sys.argv[1])
