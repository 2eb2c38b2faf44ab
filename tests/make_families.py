#!/usr/bin/env python3
"""Writes COUNT small fonts, each its own family "Generated NNNN", into DIR:
a few glyphs of SOURCE. Usage: make_families.py SOURCE DIR COUNT
With --named NAME... instead of COUNT, one font for each NAME, as given.
With --heights COUNT, COUNT families "Height NN" whose lines are one, two
or three times as tall as SOURCE's in turn (the ascent and descent of every
metrics table scaled), so that a list of them in order alternates short and
tall specimens."""
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, folder = sys.argv[1], sys.argv[2]
named = sys.argv[4:] if sys.argv[3] == "--named" else []
heights = int(sys.argv[4]) if sys.argv[3] == "--heights" else 0
count = 0 if named or heights else int(sys.argv[3])

options = subset.Options()
options.name_IDs = [1, 2, 3, 4, 6]
options.name_languages = [0x409]
options.layout_features = []
options.drop_tables += ["FFTM", "GDEF", "GPOS", "GSUB", "kern", "MATH"]
options.hinting = False
options.glyph_names = False
font = TTFont(source)
subsetter = subset.Subsetter(options)
subsetter.populate(text="Font Text")
subsetter.subset(font)
names = font["name"]


def rename(family):
    for record in list(names.names):
        if record.nameID != 2:
            names.setName(family if record.nameID != 6 else family.replace(" ", ""), record.nameID,
                          record.platformID, record.platEncID, record.langID)


hhea, os2 = font["hhea"], font["OS/2"]
metrics = (hhea.ascent, hhea.descent, os2.sTypoAscender, os2.sTypoDescender, os2.usWinAscent, os2.usWinDescent)
for i in range(heights):
    scale = 1 + i % 3
    (hhea.ascent, hhea.descent, os2.sTypoAscender, os2.sTypoDescender, os2.usWinAscent,
     os2.usWinDescent) = (value * scale for value in metrics)
    rename(f"Height {i:02d}")
    font.save(f"{folder}/height-{i:02d}.ttf")
if heights:
    sys.exit(0)

for record in list(names.names):
    family = "Generated0000" if record.nameID == 6 else "Generated 0000"
    if record.nameID != 2:
        names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
buffer = io.BytesIO()
font.save(buffer)
template = buffer.getvalue()

for i, family in enumerate(named):
    for record in list(names.names):
        if record.nameID != 2:
            names.setName(family if record.nameID != 6 else f"Named{i}", record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.save(f"{folder}/named-{i}.ttf")

# Each copy differs only in its number, written over the template's in every
# encoding the name table holds. The table checksums go stale, which neither
# fontconfig nor FreeType check; saving each copy through fontTools would take
# a hundred times longer.
placeholders = [s.encode(e) for s in ("Generated 0000", "Generated0000") for e in ("utf-16-be", "latin-1")]
for i in range(count):
    data = template
    for placeholder in placeholders:
        encoding = "utf-16-be" if b"\0" in placeholder else "latin-1"
        data = data.replace(placeholder, placeholder.decode(encoding).replace("0000", f"{i:04d}").encode(encoding))
    with open(f"{folder}/generated-{i:04d}.ttf", "wb") as out:
        out.write(data)
