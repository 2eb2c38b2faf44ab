#!/usr/bin/env python3
"""Writes a copy of SOURCE cut down to the Latin letters and common
punctuation, renamed to the family FAMILY, as OUT: a font that lacks
Cyrillic and Greek, so that the pinned set has a real case of a family
that cannot show every sample text. Usage: make_latin_font.py SOURCE OUT FAMILY
[VENDOR], VENDOR the OS/2 vendor ID's four bytes in hex (fontconfig takes it
for the foundry, byte for byte)."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, out, family = sys.argv[1:4]
vendor = bytes.fromhex(sys.argv[4]) if len(sys.argv) > 4 else None

# Basic Latin, Latin-1, Latin Extended-A and -B, General Punctuation, the euro.
LATIN = [*range(0x20, 0x7F), *range(0xA0, 0x250), *range(0x2000, 0x2070), 0x20AC]

options = subset.Options()
# Every name record, the licence's among them; the family's are rewritten below.
options.name_IDs = ["*"]
options.name_languages = ["*"]
options.notdef_outline = True
font = TTFont(source)
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=LATIN)
subsetter.subset(font)

style = font["name"].getDebugName(2) or "Regular"
# A PostScript name has no spaces or brackets ("[F500]" is "F500").
compact = "".join(c for c in family if c not in " []")
names = {
    1: family,
    3: f"{compact}-{style}",
    4: family if style == "Regular" else f"{family} {style}",
    6: f"{compact}-{style}",
    16: family,
}
for record in font["name"].names:
    if record.nameID in names:
        font["name"].setName(names[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
if vendor:
    font["OS/2"].achVendID = vendor
font.save(out)
