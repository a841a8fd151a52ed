"""An exhaust flame. The race mirrors and turns its frames: up here is backward, right is down."""

from math import pi, sin

# Colour, share of the flame's length and share of its girth, from the outside in.
LAYERS = [("red2", 1, 1), ("red3", 0.93, 0.88), ("gold2", 0.8, 0.72), ("gold3", 0.64, 0.54),
          ("gold4", 0.46, 0.36), ("sea3", 0.27, 0.36), ("sea4", 0.23, 0.25), ("white", 0.17, 0.14)]
TONGUES = 5


def _outline(random, length, girth):
    """A teardrop from the origin upward, whose edges break into tongues."""
    edges = []
    for side in (-1, 1):
        edge = [(side * girth * 0.25, 0)]
        for tongue in range(1, TONGUES + 1):
            along = (tongue + random.uniform(-0.35, 0.35)) / (TONGUES + 1)
            reach = side * girth * sin(pi * along ** 0.95) * random.uniform(0.8, 1.1)
            edge += [(reach, -length * along), (reach * (1 - along * 0.7), -length * (along - 0.02))]
        edges.append(edge)
    tip = (random.uniform(-0.4, 0.2) * girth, -length)
    return [value for point in edges[0] + [tip] + edges[1][::-1] for value in point]


def draw_flame(canvas, random, length, girth):
    with canvas.faded(0.35):
        canvas.polygon("red3", *_outline(random, length, girth * 1.35))
    for colour, length_share, girth_share in LAYERS:
        canvas.polygon(colour, *_outline(random, length * length_share, girth * girth_share))


def draw_sparks(canvas, random, count, near, far, spread, size):
    for _ in range(count):
        canvas.rect(random.choice(("gold4", "gold3", "gold2", "red3")), random.uniform(-spread, spread),
                    -random.uniform(near, far), size, size * random.randint(1, 3))
