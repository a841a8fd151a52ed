"""The race's sunset sky. y 0 is the top of a wide screen, and the horizon is at 78."""

import nature
import tile
from canvas import Canvas

HEIGHT, SCREEN_TOP, HORIZON = 580, 100, 78

# A quarter of a mile moves the sky about 410 pixels, so it never comes round and its ends need not match.
# The next tile's sun would enter the widest screen only after 438.
SUN_X, SUN_Y, SUN_RADIUS = 456, 56, 25

HIGH, MIDDLE, LOW = "night2 dusk1 dusk2", "night4 dusk3 dusk4", "dusk2 dusk4 gold4"


def stars(canvas, left, right):
    with canvas.at(0, -22):
        nature.stars(canvas, (right - left) // 6, 38, (left, right))


def sun(canvas):
    """The low sun in a wide glow, with rays fanning up through the clouds."""
    for reach in (-210, -120, -56, -4, 50, 116, 210):
        for length in (0.55, 0.8, 1):
            x, y = SUN_X + reach * length, SUN_Y - (78 - abs(reach) / 4.5) * length
            spread = (9 + abs(reach) / 7) * length
            canvas.shape("dusk5*.06", [(SUN_X, SUN_Y), (x - spread, y), (x + spread, y)])
    canvas.glow("gold3", SUN_X, HORIZON - 6, 250, 34, 0.13)
    nature.sun(canvas, SUN_X, SUN_Y, SUN_RADIUS)


def wisps(canvas, left, right):
    for x, y in canvas.scatter((right - left) // 18, left, 20, right - left - 40, 42):
        colour = "dusk2" if y < 34 else "dusk4" if y < 52 else "dusk5"
        length = canvas.between(16, 40)
        canvas.rect(colour, x, y, length)
        canvas.rect(colour, x + length / 4, y - 1, length / 2)


def main():
    canvas = Canvas("Sunset sky", tile.WIDTH, HEIGHT)
    canvas.rect("night1", 0, 0, tile.WIDTH, HEIGHT)
    with canvas.at(0, SCREEN_TOP):
        colours = "night2 night3 night4 dusk1 dusk2 dusk3 dusk4 dusk5"
        tile.bands(canvas, colours, (-12, 3, 15, 27, 39, 51, 62, 73), HEIGHT - SCREEN_TOP)
        tile.cover(canvas, stars)
        tile.cover(canvas, wisps)
        sun(canvas)
        for x, y, width, ramp in (
            (90, 8, 110, HIGH),
            (250, -2, 80, HIGH),
            (420, 6, 110, HIGH),
            (630, 12, 100, HIGH),
            (160, 38, 100, MIDDLE),
            (336, 28, 110, MIDDLE),
            (556, 34, 116, MIDDLE),
            (504, 58, 56, LOW),
            (396, 50, 64, LOW),
            (270, 56, 70, LOW),
        ):
            nature.cloud(canvas, x, y, width, ramp)
        nature.gulls(canvas, "night3", [(446, 42), (462, 37), (474, 46)])
    canvas.print()


main()
