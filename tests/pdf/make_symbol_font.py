"""Writes a symbol-encoded copy of a TrueType font: its only Windows character map is
platform 3, encoding 0, with the codes 0xF020 to 0xF0FF, as symbol fonts carry them.

Usage: make_symbol_font.py source.ttf target.ttf
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4


def main(source, target):
    font = TTFont(source)
    unicode_map = font.getBestCmap()
    symbol = cmap_format_4(4)
    symbol.platformID, symbol.platEncID, symbol.language = 3, 0, 0
    symbol.cmap = {0xF000 + code: unicode_map[code] for code in range(0x20, 0x100) if code in unicode_map}
    font["cmap"].tables = [symbol]
    names = font["name"]
    family = names.getName(1, 3, 1).toUnicode() + " Symbol"
    names.names = [record for record in names.names if record.platformID != 3]
    names.setName(family, 1, 3, 0, 0x409)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
