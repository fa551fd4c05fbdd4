#!/usr/bin/python3
"""The sheet tool's PDF as readers see it.

For each case the PDF is rendered with pdftoppm (poppler) and with mutool
(MuPDF) at the sheet's resolution, the printable area cut out where the
paper's corner puts it, and set beside the Qt PNG of the same sheet: at least
99% of the ink of each lies within 2 pixels of the other's ink. Every
document passes `qpdf --check`; a key's face is embedded (pdffonts) and its
text copies out as the times the SVG of the same key writes (pdftotext).

    pdf_render_test.py TOOL
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image

from ink_agreement import AGREEMENT, REACH, agreement

CASES = [
    # name, options, the page of the PDF, the PNG of that page
    ("sheet", ["--seed", "11", "--dpi", "150"], 1, "s.png"),
    ("key", ["--seed", "12", "--dpi", "150", "--answers"], 2, "s-answers.png"),
    ("draw_hands", ["--seed", "13", "--dpi", "150", "--draw-hands", "--rows", "3", "--cols", "2"],
     1, "s.png"),
    ("landscape", ["--seed", "14", "--dpi", "150", "--landscape", "--rows", "2", "--cols", "4"],
     1, "s.png"),
    ("b5", ["--seed", "16", "--dpi", "150", "--paper", "b5", "--answers", "--answer-style",
            "kanji", "--mode", "2"], 2, "s-answers.png"),
    ("tiny_page", ["--seed", "15", "--page", "200x300", "--rows", "2", "--cols", "2"], 1, "s.png"),
    # A lesson's faces: the minute ring, coloured hands, figures in colour.
    ("lesson", ["--seed", "17", "--dpi", "150", "--minute-ring", "--hand-colours", "--answers",
                "--numerals", "quarters"], 2, "s-answers.png"),
    ("lesson_hands", ["--seed", "18", "--dpi", "150", "--hands", "hour", "--hand-colours",
                      "--draw-hands", "--answers"], 2, "s-answers.png"),
]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def option(options, name, default):
    return options[options.index(name) + 1] if name in options else default


def render(renderer, pdf, page, dpi, out):
    if renderer == "pdftoppm":
        subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-png", "-singlefile", "-f",
                        str(page), "-l", str(page), pdf, out[:-len(".png")]], check=True)
    else:
        subprocess.run(["mutool", "draw", "-q", "-r", str(dpi), "-c", "gray", "-o", out, pdf,
                        str(page)], check=True, stderr=subprocess.DEVNULL)
    return Image.open(out).convert("L")


def check_text(name, tool, options, pdf, work):
    fonts = subprocess.run(["pdffonts", pdf], check=True, capture_output=True, text=True).stdout
    rows = [line.split() for line in fonts.splitlines()[2:]]
    if not rows or any(row[-5] != "yes" for row in rows):
        fail(f"{name}: a face is not embedded:\n{fonts}")
    if not any("IPAGothic" in row[0] and row[-3] == "yes" for row in rows):
        fail(f"{name}: no embedded IPAGothic with a ToUnicode map:\n{fonts}")
    svg = os.path.join(work, "text.svg")
    subprocess.run([tool, *options, "--format", "svg", "-o", svg], check=True,
                   stderr=subprocess.DEVNULL)
    written = collections.Counter()
    for path in sorted(os.listdir(work)):
        if path.startswith("text") and path.endswith(".svg"):
            with open(os.path.join(work, path), encoding="utf-8") as f:
                written.update(re.findall(r"<text[^>]*>([^<]*)</text>", f.read()))
    copied = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                            text=True).stdout
    found = collections.Counter(copied.split())
    if found != written:
        fail(f"{name}: pdftotext gives {sorted(found.elements())[:8]}..., the SVG writes "
             f"{sorted(written.elements())[:8]}...")
    else:
        print(f"{name}: pdftotext gives the {sum(written.values())} texts the sheet writes")


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        for name, options, page, png_file in CASES:
            case = os.path.join(work, name)
            os.mkdir(case)
            pdf = os.path.join(case, "s.pdf")
            subprocess.run([tool, *options, "--format", "pdf", "-o", pdf], check=True,
                           stderr=subprocess.DEVNULL)
            subprocess.run([tool, *options, "--format", "png", "-o", os.path.join(case, "s.png")],
                           check=True, stderr=subprocess.DEVNULL)
            check = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
            if check.returncode != 0 or "No syntax or stream encoding errors" not in check.stdout:
                fail(f"{name}: qpdf --check: {check.stdout}{check.stderr}")
            if "--answers" in options or "--draw-hands" in options:
                check_text(name, tool, options, pdf, case)
            qt = Image.open(os.path.join(case, png_file)).convert("L")
            page_option = option(options, "--page", None)
            dpi = int(option(options, "--dpi", "600"))
            margin = 0 if page_option else dpi // 6
            for renderer in ("pdftoppm", "mutool"):
                whole = render(renderer, pdf, page, dpi, os.path.join(case, renderer + ".png"))
                if whole.width < margin + qt.width or whole.height < margin + qt.height:
                    fail(f"{name}: {renderer} drew {whole.size}, too small for {qt.size}")
                    continue
                image = whole.crop((margin, margin, margin + qt.width, margin + qt.height))
                image.save(os.path.join(case, renderer + "-area.png"))
                for direction, a, b in (("pdf in png", image, qt), ("png in pdf", qt, image)):
                    share = agreement(a, b)
                    print(f"{name} {renderer} {direction}: {share:.4f}")
                    if share < AGREEMENT:
                        fail(f"{name}: {renderer}: only {share:.2%} of the ink ({direction}) "
                             f"within {REACH} px")
        if os.environ.get("QUORRIN_KEEP_RENDERS"):
            subprocess.run(["cp", "-r", work, os.environ["QUORRIN_KEEP_RENDERS"]], check=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
