#!/usr/bin/python3
"""Draws Quorrin's built-in artwork.

    /usr/bin/python3 assets/make_assets.py               write the files into assets/
    /usr/bin/python3 assets/make_assets.py --check       exit 1 if a committed file differs
    /usr/bin/python3 assets/make_assets.py --preview OUT.png

Needs Debian's python3-pil and the fonts from fonts-dejavu-extra (numerals),
fonts-klee (the name header) and fonts-dejavu-core (preview labels only). Everything is drawn from fixed numbers, so the
same fonts and the same Pillow/libjpeg give the same bytes every time.
"""

import argparse
import io
import math
import os
import struct
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))

FONT_DIRS = (
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/klee",
    "/usr/share/fonts/opentype/klee",
)


def font_path(name, package):
    for d in FONT_DIRS:
        p = os.path.join(d, name)
        if os.path.exists(p):
            return p
    sys.exit(f"make_assets: font {name} not found; install the Debian package {package}")


# ---------------------------------------------------------------------------
# Clock-face numerals: 32 x 32, 8-bit greys, five levels only.
# ---------------------------------------------------------------------------

NUM_SIZE = 32
NUM_SS = 8                # drawn 8x larger, then box-filtered down
NUM_TOP = 2               # flat tops of 1, 4, 5, 7 start at this pixel row
NUM_HEIGHT = 28           # ... and their bases end under row 29
NUM_STROKE = 3            # extra outline at 8x, thickens ExtraLight to ~2.5 px
NUM_PAIR_THICKEN = 0.6    # pixels given back to upright strokes after the squeeze
NUM_PAIR_XSCALE = 0.68    # two-digit numerals: each digit squeezed to this width
NUM_PAIR_GAP = 2.0        # pixels between the two digits
DIGIT_CAP = 0.729         # height of a flat-topped digit in DejaVu, per em

# Ink coverage (0 = paper, 1 = full ink) -> grey. The bands are a little
# wider at the ends than an even split so faint fringes drop to white and
# nearly-full pixels go solid black; that keeps strokes from looking furry
# when the picture is enlarged.
NUM_BANDS = ((0.15, 255), (0.40, 191), (0.62, 127), (0.85, 63), (2.0, 0))
# 1 and 11 are all straight strokes; a single mid grey edge reads cleaner.
NUM_BANDS_STRAIGHT = ((0.30, 255), (0.70, 127), (2.0, 0))


class Numerals:
    def __init__(self):
        self.em = round((NUM_HEIGHT * NUM_SS - 2 * NUM_STROKE) / DIGIT_CAP)
        self.font = ImageFont.truetype(
            font_path("DejaVuSans-ExtraLight.ttf", "fonts-dejavu-extra"), self.em)
        self.flat_top = self._canvas("1").getbbox()[1]

    def _canvas(self, digit):
        em = self.em
        im = Image.new("L", (2 * em, 2 * em), 0)
        ImageDraw.Draw(im).text((em // 2, em // 2), digit, font=self.font, fill=255,
                                stroke_width=NUM_STROKE, stroke_fill=255)
        return im

    def _digit(self, digit, xscale):
        """One digit's ink, full picture height, its flat top on NUM_TOP."""
        im = self._canvas(digit)
        left, _, right, _ = im.getbbox()
        y0 = self.flat_top - NUM_TOP * NUM_SS
        im = im.crop((left, y0, right, y0 + NUM_SIZE * NUM_SS))
        if xscale == 1:
            return im
        # Squeeze sideways, then thicken sideways by most of what the squeeze
        # took off the upright strokes. Giving back all of it makes the pair
        # look bolder than the single digits, being twice as dense.
        narrow = im.resize((max(1, round(im.width * xscale)), im.height), Image.BOX)
        grow = round(NUM_PAIR_THICKEN * NUM_SS)
        out = Image.new("L", (narrow.width + grow, narrow.height), 0)
        for dx in range(grow + 1):
            layer = Image.new("L", out.size, 0)
            layer.paste(narrow, (dx, 0))
            out = ImageChops.lighter(out, layer)
        return out

    def _coverage(self, text, dx, dy):
        xscale = 1 if len(text) == 1 else NUM_PAIR_XSCALE
        parts = [self._digit(d, xscale) for d in text]
        gap = round(NUM_PAIR_GAP * NUM_SS)
        width = sum(p.width for p in parts) + gap * (len(parts) - 1)
        side = NUM_SIZE * NUM_SS
        big = Image.new("L", (side, side), 0)
        x = (side - width) // 2 + dx
        for p in parts:
            layer = Image.new("L", big.size, 0)
            layer.paste(p, (x, dy))
            big = ImageChops.lighter(big, layer)
            x += p.width + gap
        small = big.resize((NUM_SIZE, NUM_SIZE), Image.BOX)
        return [v / 255 for v in small.getdata()]

    def pixels(self, text):
        """Row-major greys, top row first, for the numeral `text`."""
        # Slide the numeral by up to half a pixel across and a quarter pixel
        # up or down, and keep the position where the strokes land most
        # squarely on whole pixels (least partly-covered area).
        best = None
        for dy in (0, -1, 1, -2, 2):
            for dx in (0, -1, 1, -2, 2, -3, 3, -4):
                cov = self._coverage(text, dx, dy)
                blur = sum(min(c, 1 - c) for c in cov)
                if best is None or blur < best[0] - 1e-9:
                    best = (blur, cov)
        bands = NUM_BANDS_STRAIGHT if text in ("1", "11") else NUM_BANDS
        return [next(g for limit, g in bands if c < limit) for c in best[1]]


def bmp_grey8(pixels, size):
    """Uncompressed 8-bit BMP whose palette is the grey ramp: index i = RGB(i, i, i).

    So a pixel's byte is its grey level. Rows are stored bottom-up, 32 bytes
    each (already a multiple of 4). biClrUsed is written as 256.
    """
    palette = b"".join(struct.pack("<BBBB", i, i, i, 0) for i in range(256))
    rows = [bytes(pixels[y * size:(y + 1) * size]) for y in range(size)]
    image = b"".join(reversed(rows))
    off = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", off + len(image), 0, 0, off)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 8, 0, len(image),
                       2835, 2835, 256, 0)
    return header + info + palette + image


def make_numerals():
    num = Numerals()
    return {f"numeral-{n}.bmp": bmp_grey8(num.pixels(str(n)), NUM_SIZE)
            for n in range(1, 13)}


# ---------------------------------------------------------------------------
# The "なまえ" header: thick felt-pen kana, 276 x 109 JPEG.
# ---------------------------------------------------------------------------

NAME_W, NAME_H = 276, 109
NAME_SS = 4
NAME_EM = 118            # Klee One SemiBold size in output pixels
NAME_PEN = 1.5           # extra outline, output pixels: a broad pen, tapers still visible
# Each kana placed by hand: centre x, centre y, tilt in degrees (+ = anticlockwise),
# size factor. Slight unevenness makes it read as written rather than set.
NAME_KANA = (
    ("な", 48, 56, -4, 1.00),
    ("ま", 139, 53, 3, 0.97),
    ("え", 229, 57, -2, 0.98),
)
JPEG_QUALITY = 90


def name_picture():
    path = font_path("KleeOne-SemiBold.ttf", "fonts-klee")
    big = Image.new("L", (NAME_W * NAME_SS, NAME_H * NAME_SS), 0)
    for ch, cx, cy, tilt, scale in NAME_KANA:
        font = ImageFont.truetype(path, round(NAME_EM * scale * NAME_SS))
        n = font.size
        glyph = Image.new("L", (2 * n, 2 * n), 0)
        ImageDraw.Draw(glyph).text((n // 2, n // 2), ch, font=font, fill=255,
                                   stroke_width=round(NAME_PEN * NAME_SS), stroke_fill=255)
        glyph = glyph.crop(glyph.getbbox()).rotate(tilt, resample=Image.BICUBIC, expand=True)
        layer = Image.new("L", big.size, 0)
        layer.paste(glyph, (cx * NAME_SS - glyph.width // 2, cy * NAME_SS - glyph.height // 2))
        big = ImageChops.lighter(big, layer)
    ink = big.resize((NAME_W, NAME_H), Image.BOX)
    return ImageChops.invert(ink).convert("RGB")


def make_name():
    out = io.BytesIO()
    # Baseline, Huffman tables as standard, 4:2:0, no metadata. Without a dpi
    # libjpeg writes JFIF 1.01 with density unit 0 (none) and density 1 x 1.
    name_picture().save(out, "JPEG", quality=JPEG_QUALITY, subsampling=2,
                        optimize=False, progressive=False)
    data = out.getvalue()
    assert data[2:4] == b"\xff\xe0" and data[6:11] == b"JFIF\0", "no JFIF APP0"
    assert data[11:18] == b"\x01\x01\x00\x00\x01\x00\x01", "unexpected JFIF fields"
    sof = data.find(b"\xff\xc0")
    assert sof > 0 and data[sof + 9] == 3, "not a baseline three-component JPEG"
    assert data[sof + 11] == 0x22 and data[sof + 14] == 0x11 and data[sof + 17] == 0x11
    return {"name.jpg": data}


# ---------------------------------------------------------------------------
# Program icon: red alarm clock (with a worksheet behind it from 32 px up).
# ---------------------------------------------------------------------------

# The standard 16-colour Windows palette, index order 0..15.
VGA16 = (
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
)
# Letters used in the pixel pictures below; '.' is transparent.
PIXEL_KEYS = {"K": 0, "r": 1, "s": 7, "R": 9, "M": 13, "W": 15}

BLACK, MAROON, SILVER, RED, MAGENTA, WHITE = (VGA16[i] for i in (0, 1, 7, 9, 13, 15))

# 32 x 32: maroon-rimmed red case, bell with maroon rim and knob, maroon feet,
# white face with twelve marks (double at 12, 3, 6, 9), hands at ten past ten,
# magenta second hand; a ruled sheet tilted behind it, outlined in black.
ICON_32 = """
................................
..............KKKK..............
..........KKKKWWWK.r............
.....KKKKKWWWWWWWRRRRR..........
KKKKKWWWWWWWWWWWRRRRRRR.........
KWWWWWWWWWssssWRRRRRRRRR........
KWWWWsssssWWWWWRRRRRRRRR........
KWsssWWWWWWWWrrrrrrrrrrrrr......
KWWWWWWWWWWWWWWWrrrrrrr.........
KWWWWWWWWWssWWrrRRRRRRRrr.......
KWWWWsssssWWrrRRRRRRRRRRRrr.....
KWsssWWWWWWrrRRRRRWWWRRRRRrr....
.KWWWWWWWWrrRRRWWWWKWWWWRRRrr...
.KWWWWWWWWrRRRWKWWWKWWWKWRRRr...
.KWWWssssrRRRWWWWWWWWWWWWWRRRr..
.KWssWWWWrRRWKWWWWWWWWWWWKWRRr..
..KWWWWWrRRRWWWWKWWWWWWWKWWRRRr.
..KWWWWWrRRRWWWKKKWWWWKKWWWRRRr.
..KWWsssrRRWWWWWWKKWKKWWWWWWRRr.
..KWsWWWrRRWKKWWWWWKWWWWWKKWRRr.
..KWWWWWrRRWWWWWWWWWMWWWWWWWRRr.
...KWWWWrRRRWWWWWWWWWMWWWWWRRRr.
...KWsssrRRRWWWWWWWWWMWWWWWRRRr.
...KsWWWWrRRWKWWWWWWWWMWWKWRRr..
...KWWWWWrRRRWWWWWWWWWWMWWRRRr..
...KWWWWWWrRRRWKWWWKWWWKWRRRr...
....KssssWrrRRRWWWWKWWWWRRRrr...
....KWWWWWWrrRRRRRWWWRRRRRrr....
....KWWWKKKKrrRRRRRRRRRRRrr.....
....KKKK....rrrrRRRRRRRrrrr.....
...........rr...rrrrrrr...rr....
..........rr...............rr...
"""

# 16 x 16: the clock alone, four marks.
ICON_16 = """
.......r........
.....RRRRR......
....rrrrrrr.....
.....RRRRR......
...RRRRRRRRR....
..RRRWWKWWRRR...
..RRWWWWWWKRR...
.RRWWKWWWKWWRR..
.RRWWWKWKWWWRR..
.RRKWWWKWWWKRR..
.RRWWWWWMWWWRR..
.RRWWWWWWMWWRR..
..RRWWWWWWMRR...
..RRRWWKWWRRR...
..rRRRRRRRRRr...
.r...RRRRR...r..
"""


def parse_pixels(art):
    rows = [r for r in art.strip().splitlines()]
    n = len(rows)
    assert all(len(r) == n for r in rows), "pixel picture is not square"
    return [[None if ch == "." else PIXEL_KEYS[ch] for ch in r] for r in rows]


def ico_image(grid):
    """One icon image: BITMAPINFOHEADER (height doubled), 16-colour palette,
    4-bit XOR bitmap, 1-bit AND mask; bottom-up rows padded to 4 bytes."""
    n = len(grid)

    def pad(row):
        return row + b"\0" * (-len(row) % 4)

    xor_rows, and_rows = [], []
    for row in grid:
        idx = [0 if c is None else c for c in row]
        xor_rows.append(pad(bytes((idx[i] << 4) | idx[i + 1] for i in range(0, n, 2))))
        bits = 0
        for c in row:
            bits = (bits << 1) | (c is None)
        and_rows.append(pad(bits.to_bytes(n // 8, "big")))
    xor = b"".join(reversed(xor_rows))
    mask = b"".join(reversed(and_rows))
    info = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, len(xor) + len(mask),
                       0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA16)
    return info + palette + xor + mask


def ico_file(grids):
    images = [ico_image(g) for g in grids]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for g, img in zip(grids, images):
        n = len(g)
        out += struct.pack("<BBBBHHII", n, n, 16, 0, 1, 4, len(img), offset)
        offset += len(img)
    return out + b"".join(images)


def grid_to_rgba(grid):
    n = len(grid)
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    for y, row in enumerate(grid):
        for x, c in enumerate(row):
            if c is not None:
                im.putpixel((x, y), VGA16[c] + (255,))
    return im


def draw_icon(size, ss=8):
    """The 32 x 32 picture's design as smooth shapes, for the larger sizes.
    Coordinates are on a 256-unit square."""
    n = size * ss
    k = n / 256
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)

    def pt(x, y):
        return (x * k, y * k)

    def poly(points, fill):
        d.polygon([pt(x, y) for x, y in points], fill=fill)

    def disc(cx, cy, r, fill):
        d.ellipse([pt(cx - r, cy - r), pt(cx + r, cy + r)], fill=fill)

    def bar(x0, y0, x1, y1, w, fill):
        a = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(a) * w / 2, math.cos(a) * w / 2
        poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill)
        disc(x0, y0, w / 2, fill)
        disc(x1, y1, w / 2, fill)

    # The sheet: tilted 12 degrees, black edge, ruled in silver.
    tilt = math.radians(-12)
    sx, sy, hw, hh = 90, 126, 66, 100

    def on_sheet(u, v):
        return (sx + u * math.cos(tilt) - v * math.sin(tilt),
                sy + u * math.sin(tilt) + v * math.cos(tilt))

    edge = 8
    poly([on_sheet(-hw, -hh), on_sheet(hw, -hh), on_sheet(hw, hh), on_sheet(-hw, hh)], BLACK)
    poly([on_sheet(-hw + edge, -hh + edge), on_sheet(hw - edge, -hh + edge),
          on_sheet(hw - edge, hh - edge), on_sheet(-hw + edge, hh - edge)], WHITE)
    for i in range(6):
        v = -hh + 26 + i * 28
        bar(*on_sheet(-hw + 22, v), *on_sheet(hw - 22, v), 7, SILVER)

    # The clock.
    cx, cy = 156, 156
    ring, rim, face = 92, 8, 66
    for side in (-1, 1):                                   # feet
        bar(cx + side * 58, cy + 66, cx + side * 76, cy + 88, 18, MAROON)
    disc(cx, cy - 130, 8, MAROON)                          # knob
    d.pieslice([pt(cx - 40, cy - 134), pt(cx + 40, cy - 70)], 180, 360, fill=RED)  # bell
    d.rectangle([pt(cx - 52, cy - 102), pt(cx + 52, cy - 92)], fill=MAROON)
    disc(cx, cy, ring, MAROON)
    disc(cx, cy, ring - rim, RED)
    disc(cx, cy, face, WHITE)
    for h in range(12):
        a = math.radians(h * 30)
        r0, w = (44, 9) if h % 3 == 0 else (52, 7)
        bar(cx + r0 * math.sin(a), cy - r0 * math.cos(a),
            cx + 58 * math.sin(a), cy - 58 * math.cos(a), w, BLACK)

    def hand(deg, length, w, colour, tail=0):
        a = math.radians(deg)
        bar(cx - tail * math.sin(a), cy + tail * math.cos(a),
            cx + length * math.sin(a), cy - length * math.cos(a), w, colour)

    hand(140, 56, 5, MAGENTA, tail=12)
    hand(305, 36, 14, BLACK)
    hand(60, 50, 9, BLACK)
    disc(cx, cy, 8, BLACK)
    disc(cx, cy, 3, MAGENTA)
    return im.resize((size, size), Image.BOX)


def png_bytes(im):
    out = io.BytesIO()
    im.save(out, "PNG", optimize=False, compress_level=9)
    return out.getvalue()


def make_icons():
    g32, g16 = parse_pixels(ICON_32), parse_pixels(ICON_16)
    return {
        "quorrin.ico": ico_file([g32, g16]),
        "icons/quorrin-16.png": png_bytes(grid_to_rgba(g16)),
        "icons/quorrin-32.png": png_bytes(grid_to_rgba(g32)),
        "icons/quorrin-48.png": png_bytes(draw_icon(48)),
        "icons/quorrin-256.png": png_bytes(draw_icon(256)),
        # The browser page's install icons: ChromeOS asks for 192 and 512.
        "icons/quorrin-192.png": png_bytes(draw_icon(192)),
        "icons/quorrin-512.png": png_bytes(draw_icon(512)),
    }


# ---------------------------------------------------------------------------
# The parts of the day beside a clock: a sun for the morning and the
# afternoon, a moon for the evening. 64 x 64, 8-bit greys, line art drawn at
# eight times the size and averaged down, so that it stays legible in grey
# on any printer.
# ---------------------------------------------------------------------------

DAY_SIZE = 64
DAY_SS = 8


def bmp_grey8_square(im):
    return bmp_grey8(list(im.getdata()), im.width)


def draw_sun():
    n = DAY_SIZE * DAY_SS
    im = Image.new("L", (n, n), 255)
    d = ImageDraw.Draw(im)
    c = n / 2
    pen = 3.2 * DAY_SS
    disc = 13.5 * DAY_SS
    d.ellipse((c - disc, c - disc, c + disc, c + disc), fill=210, outline=0, width=round(pen))
    for k in range(8):
        a = math.pi / 4 * k + math.pi / 8
        r0, r1 = 19.5 * DAY_SS, 29.0 * DAY_SS
        x0, y0 = c + math.cos(a) * r0, c + math.sin(a) * r0
        x1, y1 = c + math.cos(a) * r1, c + math.sin(a) * r1
        d.line((x0, y0, x1, y1), fill=0, width=round(pen))
        for x, y in ((x0, y0), (x1, y1)):
            d.ellipse((x - pen / 2, y - pen / 2, x + pen / 2, y + pen / 2), fill=0)
    return im.resize((DAY_SIZE, DAY_SIZE), Image.BOX)


def draw_moon():
    n = DAY_SIZE * DAY_SS
    im = Image.new("L", (n, n), 255)
    mask = Image.new("L", (n, n), 0)
    m = ImageDraw.Draw(mask)
    c = n / 2
    r = 25 * DAY_SS
    m.ellipse((c - r - 3 * DAY_SS, c - r, c + r - 3 * DAY_SS, c + r), fill=255)
    off = 15 * DAY_SS
    m.ellipse((c - r + off, c - r - 6 * DAY_SS, c + r + off, c + r - 6 * DAY_SS), fill=0)
    # The crescent's outline: the mask grown by the pen, less the mask.
    grown = mask.filter(ImageFilter.MaxFilter(2 * round(1.6 * DAY_SS) + 1))
    im.paste(0, mask=grown)
    im.paste(150, mask=mask)
    # A small star above the crescent's horns.
    d = ImageDraw.Draw(im)
    sx, sy, big, small = 47 * DAY_SS, 17 * DAY_SS, 8 * DAY_SS, 3.2 * DAY_SS
    star = []
    for k in range(10):
        a = -math.pi / 2 + math.pi / 5 * k
        rr = big if k % 2 == 0 else small
        star.append((sx + math.cos(a) * rr, sy + math.sin(a) * rr))
    d.polygon(star, fill=0)
    return im.resize((DAY_SIZE, DAY_SIZE), Image.BOX)


def make_day_pictures():
    return {"sun.bmp": bmp_grey8_square(draw_sun()),
            "moon.bmp": bmp_grey8_square(draw_moon())}


def build():
    files = {}
    files.update(make_numerals())
    files.update(make_name())
    files.update(make_icons())
    files.update(make_day_pictures())
    return files


def write(files, root):
    for rel, data in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def check():
    with tempfile.TemporaryDirectory() as tmp:
        files = build()
        write(files, tmp)
        bad = []
        for rel in sorted(files):
            fresh = os.path.join(tmp, rel)
            committed = os.path.join(HERE, rel)
            with open(fresh, "rb") as f:
                new = f.read()
            try:
                with open(committed, "rb") as f:
                    old = f.read()
            except FileNotFoundError:
                bad.append(f"{rel}: missing")
                continue
            if old != new:
                at = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b),
                          min(len(old), len(new)))
                bad.append(f"{rel}: differs from byte {at} ({len(old)} vs {len(new)} bytes)")
    for line in bad:
        print("make_assets: " + line, file=sys.stderr)
    if bad:
        return 1
    print(f"make_assets: all {len(files)} files match")
    return 0


# ---------------------------------------------------------------------------
# Preview sheet.
# ---------------------------------------------------------------------------

def preview(files, out_path, zoom=8):
    label_font = ImageFont.truetype(font_path("DejaVuSans.ttf", "fonts-dejavu-core"), 22)
    ground = (214, 214, 214)

    def load(rel, size=None):
        im = Image.open(io.BytesIO(files[rel]))
        if size:
            im.size = size          # pick one picture out of the .ico
        im.load()
        return im.convert("RGBA")

    tiles = [(f"numeral-{n}.bmp", load(f"numeral-{n}.bmp"), zoom) for n in range(1, 13)]
    tiles.append(("name.jpg", load("name.jpg"), zoom))
    tiles += [(name, load(name), zoom) for name in ("sun.bmp", "moon.bmp")]
    tiles.append(("quorrin.ico 32", load("quorrin.ico", (32, 32)), zoom))
    tiles.append(("quorrin.ico 16", load("quorrin.ico", (16, 16)), zoom))
    for s in (16, 32, 48):
        tiles.append((f"icons/quorrin-{s}.png", load(f"icons/quorrin-{s}.png"), zoom))
    # Shown at 2x: at 8x it would be 2048 pixels wide.
    tiles.append(("icons/quorrin-256.png (x2)", load("icons/quorrin-256.png"), 2))

    draw_probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    pad, label_h, width = 24, 34, 2300
    placed, x, y, row_h = [], pad, pad, 0
    for label, im, z in tiles:
        w, h = im.width * z, im.height * z
        if x + w > width - pad:
            x, y = pad, y + row_h + pad
            row_h = 0
        placed.append((label, im, z, x, y))
        x += max(w, round(draw_probe.textlength(label, font=label_font))) + pad
        row_h = max(row_h, h + label_h)
    sheet = Image.new("RGBA", (width, y + row_h + pad), ground + (255,))
    draw = ImageDraw.Draw(sheet)
    for label, im, z, x, y in placed:
        big = im.resize((im.width * z, im.height * z), Image.NEAREST)
        sheet.alpha_composite(big, (x, y + label_h))
        draw.text((x, y), label, font=label_font, fill=(40, 40, 40))
    sheet.convert("RGB").save(out_path)


def main():
    ap = argparse.ArgumentParser(description="Draw Quorrin's built-in artwork.")
    ap.add_argument("--check", action="store_true",
                    help="regenerate into a temporary folder and compare with assets/")
    ap.add_argument("--preview", metavar="OUT.png",
                    help="write an enlarged, labelled sheet of all pictures")
    args = ap.parse_args()
    if args.check:
        return check()
    files = build()
    if args.preview:
        preview(files, args.preview)
        return 0
    write(files, HERE)
    for rel in sorted(files):
        print(f"{len(files[rel]):7d}  assets/{rel}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
