"""The backfire of a gear change: a pop, a full flame, and embers. The race shows it at half size."""

from random import Random

from canvas import Canvas
from flame import draw_flame, draw_sparks

SIZE = 128
EXHAUST = (16, 3)  # from a frame's centre: just inside the car's tail

# The flame's length and girth, and how far the sparks have flown.
FRAMES = [(44, 15, 44), (64, 19, 62), (58, 15, 64), (38, 10, 64), (20, 6, 64)]


def main():
    random = Random(4)
    canvas = Canvas("Gear-change flame", len(FRAMES) * SIZE, SIZE)
    for index, (length, girth, flown) in enumerate(FRAMES):
        with canvas.frame(index * SIZE, 0, SIZE, SIZE), canvas.at(*EXHAUST):
            draw_flame(canvas, random, length, girth)
            draw_sparks(canvas, random, 9, length * 0.7, flown, 20, 2)
    canvas.print()


main()
