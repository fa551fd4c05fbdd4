"""The window on a screenshot of the X screen: the green background where
nothing is drawn, and enough of each text's colour in its place (the radio
buttons', the labels' and the spin edits' white, the caption line's yellow).
Keeps the window's 337 x 338 pixels as KEEP.

    window_looks.py SCREEN X Y KEEP     X, Y: the client area on the screen
"""
import sys

from PIL import Image

screen, x, y, keep = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
window = Image.open(screen).convert("RGB").crop((x, y, x + 337, y + 338))
window.save(keep)
px = window.load()


def count(box, colour):
    return sum(px[i, j] == colour for i in range(box[0], box[2]) for j in range(box[1], box[3]))


problems = []
for point in ((200, 250), (330, 330), (160, 10)):
    if px[point] != (0, 128, 0):
        problems.append(f"{point} is {px[point]}, not the green background")
checks = (
    ("the radio buttons' white text", (30, 20, 140, 220), (255, 255, 255), 300),
    ("the labels' white text", (176, 16, 256, 64), (255, 255, 255), 100),
    ("the caption line's yellow text", (8, 304, 330, 318), (255, 255, 0), 100),
    ("the spin edits' white digits", (272, 16, 305, 74), (255, 255, 255), 30),
)
for what, box, colour, least in checks:
    if count(box, colour) < least:
        problems.append(f"{what}: {count(box, colour)} pixels, fewer than {least}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
