#!/usr/bin/env python3
"""Writes font_bytes_fuzz's seeds into DIR from the font files given: each
whole, and each cut to half once its face is open; the first byte says
where the file is cut, the second the size. Usage: make_font_seeds.py DIR FONT..."""
import os
import sys

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
for font in sys.argv[2:]:
    with open(font, "rb") as f:
        data = f.read()
    stem = os.path.basename(font).replace(".", "-")
    for cut, what in ((0, "whole"), (128, "cut-to-half")):
        with open(os.path.join(folder, f"{stem}-{what}"), "wb") as f:
            f.write(bytes([cut, 20]) + data)
