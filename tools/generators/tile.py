"""The race's scrolling tiles.

A tile meets its neighbour edge to edge or overlaps it by END. So both of its ends hold the same drawing,
nothing but level bands crosses their borders, and nothing memorable stands in them: it would be seen twice.
The sky is the exception: it moves too little ever to overlap.
"""

WIDTH = 720
END = 144


def bands(canvas, colours, tops, bottom):
    """Fills the tile's width from each top down, interlacing each colour with the one above."""
    for colour, top in zip(colours.split(), tops):
        canvas.rect(colour, 0, top, WIDTH, bottom - top)
        canvas.rect(colour, 0, top - 3, WIDTH, 2)
        canvas.rect(colour, 0, top - 5, WIDTH, 1)


def both_ends(canvas, draw):
    """Calls draw(canvas) at each end of the tile, with the same luck."""
    for x in (0, WIDTH - END):
        canvas.reseed(0)
        with canvas.at(x, 0), _between(canvas, 0, END):
            draw(canvas)


def cover(canvas, draw):
    """Calls draw(canvas, left, right) for both ends of the tile and for its middle."""
    both_ends(canvas, lambda canvas: draw(canvas, 0, END))
    canvas.reseed(1)
    with _between(canvas, END, WIDTH - END):
        draw(canvas, END, WIDTH - END)


def _between(canvas, left, right):
    return canvas.clipped(left, -canvas.height, right - left, 2 * canvas.height)
