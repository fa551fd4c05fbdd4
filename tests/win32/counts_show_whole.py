"""The two counts on a screenshot of the X screen, holding 100 (たて問題数)
and 200 (よこ問題数): each edit's white ink, between its frame and its spin
button, starts at its left and spans the width of three digits, so that no
digit is cut off or scrolled out of sight.

    counts_show_whole.py SCREEN X Y     X, Y: the client area on the screen
"""
import sys

from PIL import Image

screen, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
px = Image.open(screen).convert("RGB").load()
problems = []
# The white ink of each edit's text, from its frame to its button.
for top, text in ((16, "100"), (48, "200")):
    columns = [i for i in range(273, 305)
               if any(px[x + i, y + j] == (255, 255, 255) for j in range(top + 2, top + 24))]
    if not columns or columns[0] > 276 or columns[-1] - columns[0] < 24:
        problems.append(f"'{text}' shows as ink over columns {columns}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
