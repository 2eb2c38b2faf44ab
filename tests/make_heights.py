#!/usr/bin/env python3
"""Writes COUNT fonts into DIR, each its own family "Height NN", with the
glyphs of "Font Text" from SOURCE and lines one, two or three times as tall
as SOURCE's in turn (the ascent and descent of every metrics table scaled),
so that a list of them in order alternates short and tall specimens.
Usage: make_heights.py SOURCE DIR COUNT"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, folder, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
options = subset.Options()
options.name_IDs = [1, 2, 3, 4, 6]
options.name_languages = [0x409]
options.layout_features = []
options.drop_tables += ["FFTM", "GDEF", "GPOS", "GSUB", "kern", "MATH"]
options.hinting = False
font = TTFont(source)
subsetter = subset.Subsetter(options)
subsetter.populate(text="Font Text")
subsetter.subset(font)
hhea, os2 = font["hhea"], font["OS/2"]
metrics = (hhea.ascent, hhea.descent, os2.sTypoAscender, os2.sTypoDescender, os2.usWinAscent, os2.usWinDescent)
for i in range(count):
    scale = 1 + i % 3
    (hhea.ascent, hhea.descent, os2.sTypoAscender, os2.sTypoDescender, os2.usWinAscent,
     os2.usWinDescent) = (value * scale for value in metrics)
    family = f"Height {i:02d}"
    for record in list(font["name"].names):
        if record.nameID != 2:
            font["name"].setName(family if record.nameID != 6 else family.replace(" ", ""), record.nameID,
                                 record.platformID, record.platEncID, record.langID)
    font.save(f"{folder}/height-{i:02d}.ttf")
