"""The backfire of a gear change: a pop, a full flame, and embers. The race shows it at half size."""

from canvas import Canvas
from flame import flame, sparks

SIZE = 128
EXHAUST = (16, 3)  # from a frame's centre: just inside the car's tail

# The flame's length and girth, and how far the sparks have flown.
FRAMES = [(44, 15, 44), (64, 19, 62), (58, 15, 64), (38, 10, 64), (20, 6, 64)]


def main():
    canvas = Canvas("Gear-change flame", len(FRAMES) * SIZE, SIZE, seed=4)
    for index, (length, girth, flown) in enumerate(FRAMES):
        with canvas.frame(index * SIZE, 0, SIZE, SIZE), canvas.at(*EXHAUST):
            flame(canvas, length, girth)
            sparks(canvas, 9, length * 0.7, flown, 20, 2)
    canvas.print()


main()
