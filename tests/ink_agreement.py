"""How alike two renders of one page are: the share of one's ink that lies
within a few pixels of the other's. Shared by the SVG and PDF render tests."""
from PIL import ImageChops, ImageFilter

INK = 128        # grey below this is ink
REACH = 2        # pixels
AGREEMENT = 0.99


def ink_of(image):
    """A 1-bit image: 255 where there is ink."""
    return image.convert("L").point(lambda v: 255 if v < INK else 0)


def agreement(a, b):
    """The share of a's ink that lies within REACH pixels of b's ink."""
    a_ink = ink_of(a)
    b_near = ink_of(b).filter(ImageFilter.MaxFilter(2 * REACH + 1))
    total = a_ink.histogram()[255]
    if total == 0:
        return 1.0
    missed = ImageChops.subtract(a_ink, b_near).histogram()[255]
    return 1 - missed / total
