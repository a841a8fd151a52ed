"""The surface on which every generator draws. A script under images/ fills a Canvas and prints it as SVG.

Coordinates are pixels, and light comes from the upper left.

A paint is one of:
    "red2"      a colour of assets/images/palette.css
    "red2*.3"   that colour at an opacity
    "red2/25"   that colour dithered to a percentage
    what Canvas.stripes returns
Several paints are written as one string of words. A ramp is three of them: shadow, base and light.
An outline is SVG path data or a list of points.
"""

from contextlib import contextmanager
from random import Random

UNITS_PER_PIXEL = 2
FULL_SCREEN = (720, 360)

# The dots of a 4x4 tile, as y * 4 + x, in the order in which an ordered dither turns them on.
DITHER_ORDER = (0, 10, 2, 8, 5, 15, 7, 13, 1, 11, 3, 9, 4, 14, 6, 12)


def _path_data(outline):
    if isinstance(outline, str):
        return outline
    return "M" + " ".join(f"{round(x)},{round(y)}" for x, y in outline)


def _colour_and_opacity(paint):
    colour, _, opacity = paint.partition("*")
    return colour, opacity or 1


class Canvas:
    """Collects shapes from back to front. Its luck is seeded, so a picture is the same on every build."""

    def __init__(self, title, width, height, seed=0):
        self.width, self.height = width, height
        self.random = Random(seed)
        self._title = title
        self._definitions = {}
        self._elements = []

    # Luck

    def reseed(self, seed):
        """Makes what follows independent of all that was drawn before."""
        self.random.seed(seed)

    def between(self, low, high):
        """A whole number, both ends included."""
        return self.random.randint(round(low), round(high))

    def chance(self, probability):
        """True with that probability."""
        return self.random.random() < probability

    def pick(self, paints):
        """One of the paints; name one twice to favour it."""
        return self.random.choice(paints.split())

    def scatter(self, count, x, y, width, height):
        """Points in a box, from the top down, so that nearer things are drawn later."""
        points = [(self.between(x, x + width), self.between(y, y + height)) for _ in range(count)]
        return sorted(points, key=lambda point: point[1])

    # Shapes

    def shape(self, paint, outline):
        """Fills an outline."""
        self._elements.append(f'<path {self._fill(paint)} d="{_path_data(outline)}"/>')

    def shapes(self, **outlines):
        """Fills several outlines from back to front, each given as colour=outline."""
        for colour, outline in outlines.items():
            self.shape(colour, outline)

    def outlined(self, paint, outline, thickness=1):
        """Fills an outline and edges it with ink."""
        edge = f'stroke-width="{2 * thickness}" stroke-linejoin="round"'
        self._elements.append(f'<path class="ink s-ink" {edge} d="{_path_data(outline)}z"/>')
        self.shape(paint, outline)

    def rect(self, paint, x, y, width=1, height=1):
        """A box by its top left corner; a single pixel unless a size is given."""
        self.shape(paint, f"M{round(x)},{round(y)}h{round(width)}v{round(height)}h{-round(width)}z")

    def block(self, ramp, x, y, width, height):
        """A shaded box edged with ink."""
        shadow, base, light = ramp.split()
        self.rect("ink", x - 1, y - 1, width + 2, height + 2)
        self.rect(shadow, x, y, width, height)
        self.rect(light, x, y, width - 1, height - 1)
        self.rect(base, x + 1, y + 1, width - 2, height - 2)

    def oval(self, paint, x, y, radius, vertical_radius=None):
        """An ellipse by its centre; a disc unless a vertical radius is given."""
        radii = f'rx="{radius:.1f}" ry="{vertical_radius or radius:.1f}"'
        self._elements.append(f'<ellipse {self._fill(paint)} cx="{round(x)}" cy="{round(y)}" {radii}/>')

    def line(self, paint, outline, width=1):
        """Strokes an outline in a plain or translucent colour, covering whole pixels."""
        colour, opacity = _colour_and_opacity(paint)
        centre = width % 2 / 2
        self._elements.append(
            f'<path class="s-{colour}" fill="none" stroke-opacity="{opacity}" stroke-width="{width}" '
            f'stroke-linejoin="round" transform="translate({centre} {centre})" d="{_path_data(outline)}"/>'
        )

    def text(self, paint, x, baseline, words, size=8):
        """Lettering centred on x."""
        left = x - len(words) * size // 2
        self._elements.append(
            f'<text {self._fill(paint)} x="{left}" y="{baseline}" font-size="{size}" '
            f'font-family="Press Start 2P" text-rendering="optimizeSpeed">{words}</text>'
        )

    # Light and shade

    def stripes(self, top, **heights):
        """A paint of repeating level stripes, given as colour=height from `top` down."""
        content, y = "", 0
        for colour, height in heights.items():
            content += f'<rect class="{colour}" y="{y}" width="8" height="{height}"/>'
            y += height
        return self._pattern(f'y="{top}" width="8" height="{y}"', content)

    def glow(self, colour, x, y, radius, vertical_radius=None, strength=0.09):
        """A pool of light that brightens in steps toward its centre."""
        for share in (1, 0.72, 0.48, 0.28):
            self.oval(f"{colour}*{strength}", x, y, radius * share, (vertical_radius or radius) * share)

    def fade(self, colours, tops, step=3):
        """Fills the picture from each top down, dithering each colour into the one above."""
        for index, (colour, top) in enumerate(zip(colours.split(), tops)):
            if index > 0:
                for steps_above, percent in ((4, 12), (3, 25), (2, 50), (1, 75)):
                    self.rect(f"{colour}/{percent}", 0, top - steps_above * step, self.width, step)
            self.rect(colour, 0, top, self.width, self.height - top)

    def subdue(self):
        """Lowers the contrast of all that is drawn, for a picture that lies behind text and cards."""
        self.rect("night1*.12", 0, 0, self.width, self.height)

    # Groups, each for a `with` statement

    @contextmanager
    def group(self, attributes):
        """Gives SVG attributes to all that is drawn inside."""
        self._elements.append(f"<g {attributes}>")
        yield
        self._elements.append("</g>")

    def at(self, x, y, mirrored=False):
        """Moves the origin."""
        return self.group(f'transform="translate({round(x)} {round(y)}) scale({-1 if mirrored else 1} 1)"')

    def faded(self, opacity):
        """Makes what is drawn translucent as a whole, so that its overlaps don't show."""
        return self.group(f'opacity="{opacity:.2f}"')

    def clipped(self, x, y, width, height):
        """Keeps what is drawn within a box."""
        clip = self._define("clipPath", "", f'<rect x="{x}" y="{y}" width="{width}" height="{height}"/>')
        return self.group(f'clip-path="{clip}"')

    @contextmanager
    def frame(self, x, y, width, height):
        """One frame of a sprite sheet, with the origin at its centre."""
        with self.clipped(x, y, width, height), self.at(x + width // 2, y + height // 2):
            yield

    @contextmanager
    def hazed(self, paint):
        """Veils what is drawn with a translucent paint, and leaves the gaps clear."""
        start = len(self._elements)
        yield
        drawing = "".join(self._elements[start:])
        all_white = "0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"
        whiten = self._define("filter", "", f'<feColorMatrix values="{all_white}"/>')
        silhouette = self._define("mask", "", f'<g filter="{whiten}">{drawing}</g>')
        with self.group(f'mask="{silhouette}"'):
            self.rect(paint, 0, 0, self.width, self.height)

    # Output

    def print(self):
        """Writes the picture to standard output."""
        print(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width * UNITS_PER_PIXEL} {self.height * UNITS_PER_PIXEL}" '
            'preserveAspectRatio="none" shape-rendering="crispEdges">'
        )
        print(f"<title>{self._title}</title>")
        for (tag, attributes, content), name in self._definitions.items():
            print(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        print(f'<g transform="scale({UNITS_PER_PIXEL})">', *self._elements, "</g></svg>", sep="\n")

    def _define(self, tag, attributes, content):
        """A reference to an element, which is written once however often it is asked for."""
        name = self._definitions.setdefault((tag, attributes, content), f"{tag}{len(self._definitions)}")
        return f"url(#{name})"

    def _pattern(self, box, content):
        return self._define("pattern", f'patternUnits="userSpaceOnUse" {box}', content)

    def _dither(self, colour, percent):
        count = round(len(DITHER_ORDER) * percent / 100)
        dots = "".join(f"M{dot % 4},{dot // 4}h1v1h-1z" for dot in DITHER_ORDER[:count])
        return self._pattern('width="4" height="4"', f'<path class="{colour}" d="{dots}"/>')

    def _fill(self, paint):
        if "/" in paint:
            colour, percent = paint.split("/")
            paint = self._dither(colour, int(percent))
        if paint.startswith("url"):
            return f'fill="{paint}"'
        colour, opacity = _colour_and_opacity(paint)
        return f'class="{colour}" fill-opacity="{opacity}"'
