#!/usr/bin/python3
"""Makes the face that PDF pages write the times in: a TrueType subset of
IPAGothic with just the glyphs a sheet writes, as a C++ file.

    make_pdf_font.py FONT.ttf TEXTS.txt LICENCE.txt OUTPUT.cc

TEXTS.txt holds every text a sheet writes, one a line (tools/sheet_texts).
OUTPUT.cc defines EmbeddedPdfFont() (platform/pdf_font.h): the subset and
the licence, each already deflated, and the glyph of each character with its
advance. Glyph ids are the subset's, in character order, so the page's text
can name them directly (Identity-H). Everything is fixed by the inputs: no
time stamp changes, so every build embeds the same bytes.

Needs Debian's python3-fonttools.
"""

import hashlib
import io
import sys
import zlib

from fontTools import subset
from fontTools.ttLib import TTFont


def c_bytes(data):
    lines = []
    for start in range(0, len(data), 24):
        lines.append("  " + "".join("0x%02x," % b for b in data[start:start + 24]))
    return "\n".join(lines)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    font_path, texts_path, licence_path, output_path = sys.argv[1:]
    with open(texts_path, encoding="utf-8") as f:
        characters = sorted(set(f.read()) - {"\n", "\r"})

    options = subset.Options()
    options.layout_features = []  # one line of plain text: no substitutions
    options.hinting = False       # printed at 600 dpi; hints only cost bytes
    options.notdef_outline = True
    options.glyph_names = False
    options.name_IDs = ["*"]      # keep the face's copyright and licence notices
    options.name_languages = ["*"]
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "vhea", "vmtx", "DSIG"]
    font = TTFont(font_path, recalcTimestamp=False, recalcBBoxes=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)

    buffer = io.BytesIO()
    font.save(buffer, reorderTables=True)
    data = buffer.getvalue()
    font = TTFont(io.BytesIO(data), recalcTimestamp=False)

    units = font["head"].unitsPerEm
    cmap = font.getBestCmap()
    order = font.getGlyphOrder()
    gid_of = {name: gid for gid, name in enumerate(order)}
    hmtx = font["hmtx"]

    def thousandths(value):
        return (value * 1000 + units // 2) // units if value >= 0 else -((-value * 1000 + units // 2) // units)

    glyphs = []
    for c in characters:
        name = cmap.get(ord(c))
        if name is None:
            continue
        glyphs.append((ord(c), gid_of[name], thousandths(hmtx[name][0])))
    head = font["head"]
    hhea = font["hhea"]
    os2 = font["OS/2"]
    bbox = [thousandths(v) for v in (head.xMin, head.yMin, head.xMax, head.yMax)]
    # A subset's name carries a tag of six capitals, here from its glyphs.
    digest = hashlib.sha256(data).digest()
    tag = "".join(chr(ord("A") + b % 26) for b in digest[:6])
    base_name = tag + "+" + font["name"].getDebugName(6)

    with open(licence_path, "rb") as f:
        licence = f.read()
    packed_font = zlib.compress(data, 9)
    packed_licence = zlib.compress(licence, 9)

    out = []
    out.append("// Made by assets/make_pdf_font.py from IPAGothic. Do not edit.")
    out.append('#include "platform/pdf_font.h"\n')
    out.append("namespace quorrin {\nnamespace {\n")
    out.append("constexpr uint8_t kFont[%d] = {\n%s\n};\n" % (len(packed_font), c_bytes(packed_font)))
    out.append("constexpr uint8_t kLicence[%d] = {\n%s\n};\n" % (len(packed_licence), c_bytes(packed_licence)))
    out.append("constexpr PdfGlyph kGlyphs[] = {")
    for code, gid, width in glyphs:
        out.append("    {0x%04x, %d, %d}," % (code, gid, width))
    out.append("};\n")
    out.append("}  // namespace\n")
    out.append("const PdfFontData& EmbeddedPdfFont() {")
    out.append("  static constexpr PdfFontData kData{")
    out.append('      .base_name = "%s",' % base_name)
    out.append("      .deflated_file = kFont,")
    out.append("      .file_size = %d," % len(data))
    out.append("      .glyph_count = %d," % len(order))
    out.append("      .glyphs = kGlyphs,")
    out.append("      .notdef_width = %d," % thousandths(hmtx[order[0]][0]))
    out.append("      .ascent = %d," % thousandths(hhea.ascent))
    out.append("      .descent = %d," % thousandths(hhea.descent))
    out.append("      .cap_height = %d," % thousandths(getattr(os2, "sCapHeight", hhea.ascent)))
    out.append("      .bbox = {%d, %d, %d, %d}," % tuple(bbox))
    out.append('      .licence_name = "IPA_Font_License.txt",')
    out.append("      .deflated_licence = kLicence,")
    out.append("      .licence_size = %d," % len(licence))
    out.append("  };")
    out.append("  return kData;")
    out.append("}\n")
    out.append("}  // namespace quorrin")
    with open(output_path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
