#!/usr/bin/python3
"""The sheet tool's SVG renders like its PNG in two renderers of their own:
rsvg-convert (librsvg) and headless Chromium. For each case both renderings
are set beside the Qt PNG of the same sheet and page: at least 99% of the
ink of each lies within 2 pixels of the other's ink, and at least 99% of the
paper that each shows among its ink within 2 pixels of the other's paper.

Also checks every document as a reader would: it parses as XML, holds no
script and no reference outside itself, and each embedded picture decodes.

    svg_render_test.py TOOL [CHROMIUM]
"""
import base64
import io
import os
import re
import subprocess
import sys
import tempfile
import xml.dom.minidom

from PIL import Image, ImageChops, ImageFilter

from ink_agreement import AGREEMENT, REACH, agreement, ink_of

CASES = [
    # name, options, which file of the run
    ("sheet", ["--seed", "11", "--dpi", "150"], "s.svg"),
    ("key", ["--seed", "12", "--dpi", "150", "--answers"], "s-answers.svg"),
    ("draw_hands", ["--seed", "13", "--dpi", "150", "--draw-hands", "--rows", "3", "--cols", "2"],
     "s.svg"),
    ("landscape", ["--seed", "14", "--dpi", "150", "--landscape", "--rows", "2", "--cols", "4"],
     "s.svg"),
    ("tiny_page", ["--seed", "15", "--page", "200x300", "--rows", "2", "--cols", "2"], "s.svg"),
    # Clocks of radius -48 at a pitch of 21 pixels, each over its neighbours:
    # the few paths must paint what each call painted in turn.
    ("overlapping", ["--seed", "16", "--dpi", "300", "--rows", "100", "--cols", "100"], "s.svg"),
]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def paper_agreement(a, b):
    """The share of a's paper, among its ink, that lies within REACH pixels
    of b's paper: where clocks cover each other, what a later clock paints
    white over an earlier one's ink shows only as paper inside the ink."""
    box = ink_of(a).getbbox()
    if box is None:
        return 1.0
    a_paper = ImageChops.invert(ink_of(a)).crop(box)
    b_near = ImageChops.invert(ink_of(b)).crop(box).filter(ImageFilter.MaxFilter(2 * REACH + 1))
    total = a_paper.histogram()[255]
    if total == 0:
        return 1.0
    missed = ImageChops.subtract(a_paper, b_near).histogram()[255]
    return 1 - missed / total


def check_document(name, path):
    with open(path, "rb") as f:
        text = f.read()
    try:
        document = xml.dom.minidom.parseString(text)
    except Exception as error:  # noqa: BLE001 - any parse error fails the case
        fail(f"{name}: not XML: {error}")
        return
    if document.getElementsByTagName("script"):
        fail(f"{name}: holds a script")
    for element in document.getElementsByTagName("*"):
        for attribute in ("href", "xlink:href"):
            value = element.getAttribute(attribute)
            if value and not (value.startswith("#") or value.startswith("data:")):
                fail(f"{name}: refers outside itself: {value[:60]}")
    for kind, data in re.findall(rb'href="data:image/(png|jpeg);base64,([^"]*)"', text):
        try:
            Image.open(io.BytesIO(base64.b64decode(data))).load()
        except Exception as error:  # noqa: BLE001
            fail(f"{name}: an embedded {kind.decode()} does not decode: {error}")


def render_chromium(chromium, svg, size, out, work):
    width, height = size
    page = os.path.join(work, "page.html")
    with open(page, "w") as f:
        f.write(f'<!doctype html><html><body style="margin:0;background:#fff">'
                f'<img src="{os.path.basename(svg)}" '
                f'style="display:block;width:{width}px;height:{height}px"></body></html>')
    subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--hide-scrollbars", "--force-device-scale-factor=1",
                    f"--user-data-dir={os.path.join(work, 'profile')}",
                    f"--window-size={width},{height}", f"--screenshot={out}",
                    "file://" + page],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)


def main():
    tool = sys.argv[1]
    chromium = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory() as work:
        for name, options, svg_file in CASES:
            case = os.path.join(work, name)
            os.mkdir(case)
            subprocess.run([tool, *options, "--format", "svg", "-o", os.path.join(case, "s.svg")],
                           check=True, stderr=subprocess.DEVNULL)
            subprocess.run([tool, *options, "--format", "png", "-o", os.path.join(case, "s.png")],
                           check=True, stderr=subprocess.DEVNULL)
            svg = os.path.join(case, svg_file)
            check_document(name, svg)
            qt = Image.open(os.path.join(case, svg_file.replace(".svg", ".png")))
            renders = {}
            rsvg = os.path.join(case, "rsvg.png")
            subprocess.run(["rsvg-convert", "-b", "white", "-w", str(qt.width), "-h",
                            str(qt.height), svg, "-o", rsvg], check=True)
            renders["rsvg"] = rsvg
            if chromium:
                shot = os.path.join(case, "chromium.png")
                render_chromium(chromium, svg, qt.size, shot, case)
                renders["chromium"] = shot
            for renderer, path in renders.items():
                image = Image.open(path).convert("RGB")
                if image.size != qt.size:
                    fail(f"{name}: {renderer} drew {image.size}, the PNG is {qt.size}")
                    continue
                for direction, a, b in (("svg in png", image, qt), ("png in svg", qt, image)):
                    for what, measure in (("ink", agreement), ("paper", paper_agreement)):
                        share = measure(a, b)
                        print(f"{name} {renderer} {what} {direction}: {share:.4f}")
                        if share < AGREEMENT:
                            fail(f"{name}: {renderer}: only {share:.2%} of the {what} "
                                 f"({direction}) within {REACH} px")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
