#!/usr/bin/env python3
"""Writes a small Type 1 font (PFA: the font dictionary in clear, the
private part eexec-encrypted and in hex) into OUT: the family "Type One
Sans", whose font dictionary holds a version and a notice, and three
glyphs. fontTools writes no Type 1 font from scratch; it encrypts and
compiles the charstrings. Usage: make_type1_font.py OUT"""
import sys

from fontTools.misc import eexec
from fontTools.misc.psCharStrings import T1CharString

out = sys.argv[1]

VERSION = "1.05"
NOTICE = "Copyright 2026 Example Type Foundry. A Type 1 face for tests."

# hsbw: side bearing and width; outlines as relative moves and lines.
GLYPHS = {
    ".notdef": [0, 500, "hsbw", "endchar"],
    "space": [0, 250, "hsbw", "endchar"],
    "A": [20, 600, "hsbw", 0, 0, "rmoveto", 280, 700, "rlineto", 280, -700, "rlineto", "closepath", "endchar"],
    "T": [20, 560, "hsbw", 0, 640, "rmoveto", 520, 0, "rlineto", 0, 60, "rlineto", -520, 0, "rlineto",
          "closepath", 230, -640, "rmoveto", 60, 0, "rlineto", 0, 580, "rlineto", -60, 0, "rlineto",
          "closepath", "endchar"],
}

# Each charstring and the private part begin with four bytes that only
# seed the encryption.
SEED = b"\0\0\0\0"

clear = f"""%!PS-AdobeFont-1.0: TypeOneSans-Regular {VERSION}
%%Title: TypeOneSans-Regular
12 dict begin
/FontInfo 9 dict dup begin
/version ({VERSION}) readonly def
/Notice ({NOTICE}) readonly def
/FullName (Type One Sans Regular) readonly def
/FamilyName (Type One Sans) readonly def
/Weight (Regular) readonly def
/ItalicAngle 0 def
/isFixedPitch false def
/UnderlinePosition -100 def
/UnderlineThickness 50 def
end readonly def
/FontName /TypeOneSans-Regular def
/PaintType 0 def
/FontType 1 def
/FontMatrix [0.001 0 0 0.001 0 0] readonly def
/Encoding StandardEncoding def
/FontBBox {{0 0 600 700}} readonly def
currentdict end
currentfile eexec
""".encode("ascii")

private = [b"""dup /Private 8 dict dup begin
/RD{string currentfile exch readstring pop}executeonly def
/ND{noaccess def}executeonly def
/NP{noaccess put}executeonly def
/BlueValues [-10 0 700 710] def
/MinFeature {16 16} def
/password 5839 def
/lenIV 4 def
/Subrs 0 array
ND
2 index /CharStrings %d dict dup begin
""" % len(GLYPHS)]
for name, program in GLYPHS.items():
    charstring = T1CharString(program=program)
    charstring.compile()
    encrypted, _ = eexec.encrypt(SEED + charstring.bytecode, 4330)
    private.append(b"/%s %d RD " % (name.encode("ascii"), len(encrypted)) + encrypted + b" ND\n")
private.append(b"""end
end
readonly put
noaccess put
dup /FontName get exch definefont pop
mark currentfile closefile
""")
encrypted, _ = eexec.encrypt(SEED + b"".join(private), 55665)
hexed = encrypted.hex()
lines = [hexed[i:i + 64] for i in range(0, len(hexed), 64)]
with open(out, "wb") as f:
    f.write(clear)
    f.write("\n".join(lines).encode("ascii") + b"\n")
    for _ in range(8):
        f.write(b"0" * 64 + b"\n")
    f.write(b"cleartomark\n")
