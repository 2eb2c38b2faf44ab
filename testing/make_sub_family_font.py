#!/usr/bin/env python3
"""Writes a copy of SOURCE cut down to the Latin letters, as OUT, named as a
face of FAMILY in the sub-family SUB (empty for none) and the style STYLE:
with a sub-family, its legacy family name (name ID 1) is "FAMILY SUB" and
its typographic family (ID 16) FAMILY, so that fontconfig gives it both
family names, FAMILY first, and Qt lists it under both; its width class is
condensed. Usage: make_sub_family_font.py SOURCE OUT FAMILY SUB STYLE"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, out, family, sub, style = sys.argv[1:6]

# Basic Latin and Latin-1: a family that a Cyrillic sample leaves out.
LATIN = [*range(0x20, 0x7F), *range(0xA0, 0x100)]

options = subset.Options()
options.name_IDs = ["*"]
options.notdef_outline = True
font = TTFont(source)
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=LATIN)
subsetter.subset(font)

legacy = f"{family} {sub}" if sub else family
typographic_style = (f"{sub} {style}" if style != "Regular" else sub) if sub else style
compact = legacy.replace(" ", "")
names = {1: legacy, 2: style, 3: f"{compact}-{style}", 4: f"{legacy} {style}", 6: f"{compact}-{style}"}
if sub:
    names[16] = family
    names[17] = typographic_style
table = font["name"]
table.names = [record for record in table.names if record.nameID not in (1, 2, 3, 4, 6, 16, 17, 21, 22)]
for name_id, text in names.items():
    table.setName(text, name_id, 3, 1, 0x409)
    table.setName(text, name_id, 1, 0, 0)
if sub:
    font["OS/2"].usWidthClass = 3
font.save(out)
