"""The drawing surface of the full-screen outdoor backgrounds.

Coordinates are pixels. A paint is a palette name ("red2"), a name dithered to a percentage ("red2/25"), a name
with an opacity ("red2*.3"), or what Backdrop.bands returns. A ramp is a string of names from dark to light.
"""

import random
from contextlib import contextmanager
from itertools import accumulate

WIDTH, HEIGHT = 720, 360

# The dots of a 4x4 tile, in the order in which an ordered dither turns them on.
DITHER_DOTS = [(0, 0), (2, 2), (2, 0), (0, 2), (1, 1), (3, 3), (3, 1), (1, 3),
               (1, 0), (3, 2), (3, 0), (1, 2), (0, 1), (2, 3), (2, 1), (0, 3)]


def mix(start, end, share):
    return start + (end - start) * share


def height_at(points, x):
    """The y of a left-to-right polyline at x, level beyond its ends."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return round(mix(y0, y1, max(0, x - x0) / (x1 - x0)))
    return points[-1][1]


def curve(start, control, end, steps):
    """Points along a quadratic Bezier curve, both ends included."""
    shares = (step / steps for step in range(steps + 1))
    return [tuple(mix(mix(a, b, t), mix(b, c, t), t) for a, b, c in zip(start, control, end)) for t in shares]


def _path_data(shape):
    return shape if isinstance(shape, str) else "M" + " ".join(f"{round(x)},{round(y)}" for x, y in shape)


class Backdrop:
    """Collects shapes from back to front and prints them as one SVG."""

    def __init__(self, title, seed):
        self.random = random.Random(seed)
        self._title = title
        self._patterns = {}
        self._shapes = []

    def between(self, low, high):
        return self.random.randint(round(low), round(high))

    def chance(self, probability):
        return self.random.random() < probability

    def pick(self, words):
        return self.random.choice(words.split())

    def scatter(self, count, x, y, width, height):
        """Random points in a box, from the top down, so that nearer things are drawn later."""
        points = [(self.between(x, x + width), self.between(y, y + height)) for _ in range(count)]
        return sorted(points, key=lambda point: point[1])

    def rect(self, paint, x, y, width, height):
        self.shape(paint, f"M{round(x)},{round(y)}h{round(width)}v{round(height)}h{-round(width)}z")

    def block(self, ramp, x, y, width, height):
        """An outlined box in a ramp of three, lit from the upper left."""
        shadow, base, light = ramp.split()
        self.rect("ink", x - 1, y - 1, width + 2, height + 2)
        self.rect(shadow, x, y, width, height)
        self.rect(light, x, y, width - 1, height - 1)
        self.rect(base, x + 1, y + 1, width - 2, height - 2)

    def oval(self, paint, x, y, radius, vertical_radius=None):
        self._shapes.append(f'<ellipse {self._fill(paint)} cx="{round(x)}" cy="{round(y)}" rx="{radius:.1f}" '
                            f'ry="{vertical_radius or radius:.1f}"/>')

    def shape(self, paint, shape):
        """Fills SVG path data or a list of points."""
        self._shapes.append(f'<path {self._fill(paint)} d="{_path_data(shape)}"/>')

    def outlined(self, paint, shape, thickness=1):
        self._shapes.append(f'<path class="ink s-ink" stroke-width="{2 * thickness}" stroke-linejoin="round" '
                            f'd="{_path_data(shape)}z"/>')
        self.shape(paint, shape)

    def line(self, paint, shape, width=1):
        colour, _, opacity = paint.partition("*")
        centre = width % 2 / 2
        self._shapes.append(f'<path class="s-{colour}" fill="none" stroke-opacity="{opacity or 1}" '
                            f'stroke-width="{width}" stroke-linejoin="round" '
                            f'transform="translate({centre} {centre})" d="{_path_data(shape)}"/>')

    def text(self, paint, x, baseline, words, size=8):
        """Lettering centred on x."""
        self._shapes.append(f'<text {self._fill(paint)} x="{x - len(words) * size // 2}" y="{baseline}" '
                            f'font-size="{size}">{words}</text>')

    def glow(self, colour, x, y, radius, vertical_radius=None, strength=.09):
        for share in (1, .72, .48, .28):
            self.oval(f"{colour}*{strength}", x, y, radius * share, (vertical_radius or radius) * share)

    def fade(self, colours, tops, bottom=HEIGHT, step=3):
        """Bands across the picture, each dithered into the one above."""
        for index, (colour, top) in enumerate(zip(colours.split(), tops)):
            for rows, percent in ((4, 12), (3, 25), (2, 50), (1, 75)) if index else ():
                self.rect(f"{colour}/{percent}", 0, top - rows * step, WIDTH, step)
            self.rect(colour, 0, top, WIDTH, bottom - top)

    def subdue(self):
        """Lowers the contrast of all that is drawn, for a picture that lies behind text and cards."""
        self.rect("night1*.12", 0, 0, WIDTH, HEIGHT)

    def bands(self, top, **heights):
        """A paint of level stripes, given as colour=height from `top` down."""
        tops = accumulate(heights.values(), initial=0)
        stripes = "".join(f'<rect class="{colour}" y="{y}" width="8" height="{height}"/>'
                          for (colour, height), y in zip(heights.items(), tops))
        return self._pattern(f'y="{top}" width="8" height="{sum(heights.values())}"', stripes)

    @contextmanager
    def at(self, x, y, mirrored=False):
        self._shapes.append(f'<g transform="translate({round(x)} {round(y)}) scale({-1 if mirrored else 1} 1)">')
        yield
        self._shapes.append("</g>")

    def print(self):
        print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
              f'viewBox="0 0 {2 * WIDTH} {2 * HEIGHT}" preserveAspectRatio="none" shape-rendering="crispEdges">')
        print(f"<title>{self._title}</title>")
        for (box, content), name in self._patterns.items():
            print(f'<pattern id="{name}" patternUnits="userSpaceOnUse" {box}>{content}</pattern>')
        print('<g transform="scale(2)" fill-rule="evenodd" font-family="Press Start 2P" '
              'text-rendering="optimizeSpeed">', *self._shapes, "</g></svg>", sep="\n")

    def _pattern(self, box, content):
        return "#" + self._patterns.setdefault((box, content), f"pattern{len(self._patterns)}")

    def _fill(self, paint):
        if "/" in paint:
            colour, percent = paint.split("/")
            dots = "".join(f"M{x},{y}h1v1h-1z" for x, y in DITHER_DOTS[:round(int(percent) * .16)])
            paint = self._pattern('width="4" height="4"', f'<path class="{colour}" d="{dots}"/>')
        if paint.startswith("#"):
            return f'fill="url({paint})"'
        colour, _, opacity = paint.partition("*")
        return f'class="{colour}" fill-opacity="{opacity or 1}"'
