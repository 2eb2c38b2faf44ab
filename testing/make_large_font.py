#!/usr/bin/env python3
"""Writes a copy of SOURCE renamed to the family FAMILY, its layout tables
and all, and padded with a private table to BYTES, as OUT: a font file as
large as a big family's, which the renderer reads as it reads the largest
(a CJK font) rather than as it reads a small one.
Usage: make_large_font.py SOURCE OUT FAMILY BYTES"""
import os
import sys

from fontTools.ttLib import TTFont, newTable

source, out, family, size = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

font = TTFont(source)
compact = family.replace(" ", "")
style = font["name"].getDebugName(2) or "Regular"
names = {1: family, 3: f"{compact}-{style}", 4: family if style == "Regular" else f"{family} {style}",
         6: f"{compact}-{style}", 16: family}
for record in font["name"].names:
    if record.nameID in names:
        font["name"].setName(names[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
# A table no program reads, after the font's own (fontTools writes tables
# of no known order last, by tag), as much as the file lacks.
font.save(out)
padding = newTable("zPAD")
padding.data = bytes(max(0, size - os.path.getsize(out)))
font["zPAD"] = padding
font.save(out)
