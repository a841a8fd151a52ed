"""An exhaust flame. The race mirrors and turns its frames: up here is backward, right is down."""

from math import pi, sin

# Colour, share of the flame's length and share of its girth, from the outside in.
LAYERS = [
    ("red2", 1, 1),
    ("red3", 0.93, 0.88),
    ("gold2", 0.8, 0.72),
    ("gold3", 0.64, 0.54),
    ("gold4", 0.46, 0.36),
    ("sea3", 0.27, 0.36),
    ("sea4", 0.23, 0.25),
    ("white", 0.17, 0.14),
]
TONGUES = 5


def _outline(canvas, length, girth):
    """A teardrop from the origin upward, whose edges break into tongues."""
    edges = []
    for side in (-1, 1):
        edge = [(side * girth * 0.25, 0)]
        for tongue in range(1, TONGUES + 1):
            along = (tongue + canvas.random.uniform(-0.35, 0.35)) / (TONGUES + 1)
            reach = side * girth * sin(pi * along**0.95) * canvas.random.uniform(0.8, 1.1)
            edge += [(reach, -length * along), (reach * (1 - along * 0.7), -length * (along - 0.02))]
        edges.append(edge)
    tip = (canvas.random.uniform(-0.4, 0.2) * girth, -length)
    return edges[0] + [tip] + edges[1][::-1]


def flame(canvas, length, girth):
    """A flame from the origin upward, hottest at its root."""
    with canvas.faded(0.35):
        canvas.shape("red3", _outline(canvas, length, girth * 1.35))
    for colour, length_share, girth_share in LAYERS:
        canvas.shape(colour, _outline(canvas, length * length_share, girth * girth_share))


def sparks(canvas, count, near, far, spread, size):
    """Sparks that have flown between `near` and `far` from the origin."""
    for _ in range(count):
        colour = canvas.pick("gold4 gold3 gold2 red3")
        x, y = canvas.random.uniform(-spread, spread), -canvas.random.uniform(near, far)
        canvas.rect(colour, x, y, size, size * canvas.between(1, 3))
