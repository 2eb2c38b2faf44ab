#!/usr/bin/env python3
"""Writes the faces that the weights and widths are chosen by, made from
DejaVu Sans into FONTS: "Facet Sans" in Regular, Extra Light and Condensed
faces, and "Facet Narrow" in a condensed Regular alone, so that a weight
and a width chosen together keep a family whose faces have them between
them, and no other. Usage: make_facet_fonts.py REGULAR FONTS"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

regular, fonts = sys.argv[1:3]

LATIN = [*range(0x20, 0x7F)]
WINDOWS = (3, 1, 0x409)

# File, family, style, usWeightClass, usWidthClass (3 is Condensed).
FACES = [
    ("FacetSans-Regular.ttf", "Facet Sans", "Regular", 400, 5),
    ("FacetSans-ExtraLight.ttf", "Facet Sans", "ExtraLight", 200, 5),
    ("FacetSans-Condensed.ttf", "Facet Sans", "Condensed", 400, 3),
    ("FacetNarrow-Regular.ttf", "Facet Narrow", "Regular", 400, 3),
]

os.makedirs(fonts, exist_ok=True)
for out, family, style, weight, width in FACES:
    font = TTFont(regular)
    options = subset.Options()
    options.name_IDs = []
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=LATIN)
    subsetter.subset(font)
    name = font["name"]
    name.names = []
    postscript = (family + "-" + style).replace(" ", "")
    for number, text in ((1, family), (2, style), (4, family + " " + style), (6, postscript)):
        name.setName(text, number, *WINDOWS)
    font["OS/2"].usWeightClass = weight
    font["OS/2"].usWidthClass = width
    font.save(os.path.join(fonts, out))
