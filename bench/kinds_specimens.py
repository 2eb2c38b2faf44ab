#!/usr/bin/env python3
"""Draws a specimen of every installed family (fontconfig's first family
name) into contact sheets, for labelling the families' classes by eye:
the family's name, then "Hamburgefonstiv HOxn" and a dozen of the face's
own letters (or, where it has none, of its characters) in its upright
face. Needs ImageMagick. Usage: kinds_specimens.py OUTDIR [PER_SHEET]"""
import os
import subprocess
import sys
import unicodedata

from fontTools.ttLib import TTFont

out = sys.argv[1]
per_sheet = int(sys.argv[2]) if len(sys.argv) > 2 else 40
os.makedirs(out, exist_ok=True)
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

listing = subprocess.run(["fc-list", "--format", "%{family[0]}\t%{file}\t%{index}\t%{slant}\t%{weight}\n"],
                         capture_output=True, text=True, check=True).stdout
families = {}
for line in listing.splitlines():
    family, path, index, slant, weight = line.split("\t")
    try:
        rank = (int(slant or 0) != 0, abs(float(weight or 80) - 80), int(index or 0))
    except ValueError:
        rank = (True, 999, 0)
    if family not in families or rank < families[family][0]:
        families[family] = (rank, path, int(index or 0))


def own_characters(path, index):
    try:
        font = TTFont(path, fontNumber=index & 0xFFFF, lazy=True)
        mapped = sorted(font.getBestCmap() or {})
    except Exception:
        return ""
    letters = [c for c in mapped if c > 0x7F and unicodedata.category(chr(c)).startswith("L")]
    pool = letters or [c for c in mapped if c > 0x20 and unicodedata.category(chr(c))[0] not in "CZ"]
    step = max(1, len(pool) // 12)
    return "".join(chr(c) for c in pool[::step][:12])


lines = []
for n, (family, (_, path, index)) in enumerate(sorted(families.items())):
    # ImageMagick reads % and \\ in a label as escapes.
    text = "Hamburgefonstiv HOxn " + own_characters(path, index).replace("%", "").replace("\\", "")
    name_png = os.path.join(out, "name-%04d.png" % n)
    sample_png = os.path.join(out, "sample-%04d.png" % n)
    line_png = os.path.join(out, "line-%04d.png" % n)
    subprocess.run(["convert", "-background", "white", "-fill", "blue", "-font", LABEL_FONT, "-pointsize", "13",
                    "label:%d %s" % (n, family.replace("%", "%%")), "-extent", "300x", name_png], check=True)
    drawn = subprocess.run(["convert", "-background", "white", "-fill", "black", "-font", path, "-pointsize", "30",
                            "label:" + text, sample_png], capture_output=True)
    if drawn.returncode != 0:
        subprocess.run(["convert", "-size", "10x30", "xc:white", sample_png], check=True)
    subprocess.run(["convert", name_png, sample_png, "+append", "-background", "white", "-gravity", "west",
                    "-extent", "1100x", line_png], check=True)
    os.remove(name_png)
    os.remove(sample_png)
    lines.append(line_png)

for s in range(0, len(lines), per_sheet):
    sheet = os.path.join(out, "sheet-%02d.png" % (s // per_sheet))
    subprocess.run(["convert", *lines[s:s + per_sheet], "-background", "white", "-append", sheet], check=True)
for line in lines:
    os.remove(line)
print(len(lines), "families in", (len(lines) + per_sheet - 1) // per_sheet, "sheets in", out)
