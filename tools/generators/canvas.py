"""A canvas for the generated pictures: palette colours, coordinates in pixels, SVG out."""

from contextlib import contextmanager

UNITS_PER_PIXEL = 2

# A scrolling tile joins its neighbour edge to edge or overlapping by TILE_END, so both of its ends
# hold the same drawing, and nothing but level bands crosses their borders.
TILE_WIDTH = 720
TILE_END = 144
TILE_MIDDLE = (TILE_END, TILE_WIDTH - TILE_END)


def _points(coordinates):
    return " ".join(f"{value:.1f}" for value in coordinates)


class Canvas:
    """Collects shapes from back to front. A colour is a class of the palette."""

    def __init__(self, title, width, height):
        self._clip_count = 0
        self._lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width * UNITS_PER_PIXEL} {height * UNITS_PER_PIXEL}" '
            f'preserveAspectRatio="none" shape-rendering="crispEdges">',
            f'<title>{title}</title><g transform="scale({UNITS_PER_PIXEL})">',
        ]

    def rect(self, colour, x, y, width=1, height=1):
        self._lines.append(f'<rect class="{colour}" x="{round(x)}" y="{round(y)}" '
                           f'width="{round(width)}" height="{round(height)}"/>')

    def ellipse(self, colour, x, y, radius_x, radius_y):
        self._lines.append(f'<ellipse class="{colour}" cx="{x:.1f}" cy="{y:.1f}" '
                           f'rx="{radius_x:.1f}" ry="{radius_y:.1f}"/>')

    def disc(self, colour, x, y, radius):
        self.ellipse(colour, x, y, radius, radius)

    def polygon(self, colour, *coordinates):
        self._lines.append(f'<polygon class="{colour}" points="{_points(coordinates)}"/>')

    def path(self, colour, outline):
        self._lines.append(f'<path class="{colour}" d="{outline}"/>')

    def line(self, colour, *coordinates, width=1):
        """Joins the centres of the given pixels."""
        self._lines.append(f'<polyline class="s-{colour}" fill="none" stroke-width="{width}" '
                           f'points="{_points(value + 0.5 for value in coordinates)}"/>')

    def bands(self, stops, bottom):
        """Fills a tile's width from each (colour, top) down, interlacing it with the band above."""
        for colour, top in stops:
            self.rect(colour, 0, top, TILE_WIDTH, bottom - top)
            self.rect(colour, 0, top - 3, TILE_WIDTH, 2)
            self.rect(colour, 0, top - 5, TILE_WIDTH, 1)

    @contextmanager
    def group(self, attributes):
        self._lines.append(f"<g {attributes}>")
        yield
        self._lines.append("</g>")

    def at(self, x, y, mirrored=False):
        return self.group(f'transform="translate({x} {y}) scale({-1 if mirrored else 1} 1)"')

    def faded(self, opacity):
        return self.group(f'opacity="{opacity:.2f}"')

    @contextmanager
    def hazed(self, colour, opacity, width, height):
        """Tints what is drawn toward the colour and leaves the gaps clear. Once a picture."""
        with self.group('id="distance"'):
            yield
        self._lines.append('<filter id="whiten"><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/>'
                           '</filter><mask id="haze"><use href="#distance" filter="url(#whiten)"/></mask>')
        with self.group(f'mask="url(#haze)" opacity="{opacity}"'):
            self.rect(colour, 0, 0, width, height)

    def clipped(self, x, y, width, height):
        self._clip_count += 1
        self._lines.append(f'<clipPath id="clip{self._clip_count}">'
                           f'<rect x="{x}" y="{y}" width="{width}" height="{height}"/></clipPath>')
        return self.group(f'clip-path="url(#clip{self._clip_count})"')

    @contextmanager
    def frame(self, x, y, width, height):
        """One frame of a sprite sheet, with the origin at its centre."""
        with self.clipped(x, y, width, height), self.at(x + width // 2, y + height // 2):
            yield

    def tile_ends(self, draw):
        """Calls draw(canvas), which must draw the same each time, at both ends of a tile."""
        for x in (0, TILE_WIDTH - TILE_END):
            with self.at(x, 0):
                draw(self)

    def scatter_on_tile(self, draw):
        """Covers a tile by draw(canvas, left, right), which must depend on nothing else."""
        self.tile_ends(lambda canvas: draw(canvas, 0, TILE_END))
        draw(self, *TILE_MIDDLE)

    def print(self):
        print("\n".join(self._lines + ["</g></svg>"]))
