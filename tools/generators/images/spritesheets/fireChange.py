"""The backfire of a gear change: a flash, a ball of fire, and embers. The race shows it at half size."""

from math import cos, sin, tau

from canvas import Canvas
from flame import flame, sparks

SIZE = 128
EXHAUST = (16, 3)  # from a frame's centre: just inside the car's tail
REACH = SIZE // 2 + EXHAUST[1]

# The radius of the flash and of the fireball, then the length and girth of the jet.
FRAMES = [(40, 0, 54, 19), (30, 21, 64, 20), (0, 24, 56, 17), (0, 15, 42, 12), (0, 0, 24, 8)]


def flash(canvas, radius):
    """A star of long and short spikes round the pipe."""
    corners = 18
    for colour, share in (("gold2", 1), ("gold4", 0.72)):
        star = []
        for corner in range(corners):
            angle = corner * tau / corners
            reach = radius * share * (0.42 if corner % 2 else canvas.random.uniform(0.8, 1))
            star.append((sin(angle) * reach * 0.85, -20 - cos(angle) * reach))
        canvas.shape(colour, star)


def fireball(canvas, radius):
    """Billows that roll up from the jet's tip."""
    billows = canvas.scatter(9, -radius * 0.9, -REACH + radius * 0.6, radius * 1.3, radius)
    for colour, share in (("red1", 0.58), ("red3", 0.5), ("gold2", 0.4), ("gold3", 0.27), ("gold4", 0.13)):
        for x, y in billows:
            canvas.oval(colour, x, y + (0.58 - share) * 8, radius * share)


def main():
    canvas = Canvas("Gear-change flame", len(FRAMES) * SIZE, SIZE, seed=4)
    for index, (flash_radius, ball_radius, length, girth) in enumerate(FRAMES):
        with canvas.frame(index * SIZE, 0, SIZE, SIZE), canvas.at(*EXHAUST):
            canvas.glow("gold2", 0, -length * 0.4, girth * 2.3, length * 0.62, 0.13)
            if flash_radius:
                flash(canvas, flash_radius)
            if ball_radius:
                fireball(canvas, ball_radius)
            flame(canvas, length, girth)
            sparks(canvas, 16, length * 0.6, REACH, 26 + index * 3, 2)
    canvas.print()


main()
