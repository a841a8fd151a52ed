"""The race's sunset sky. y 0 is the top of a wide screen, and the horizon is at 78."""

import nature
import tile
from canvas import Canvas

HEIGHT, SCREEN_TOP, HORIZON = 580, 100, 78
SUN_X, SUN_Y = 364, 50

# The widest screen is 8.5 pixels narrower than the tile: a larger sun could show at both of its edges.
SUN_RADIUS = 4

HIGH, MIDDLE, LOW = "night2 dusk1 dusk2", "night4 dusk3 dusk4", "dusk2 dusk4 gold4"


def stars(canvas, left, right):
    with canvas.at(0, -22):
        nature.stars(canvas, (right - left) // 6, 38, (left, right))


def sun(canvas):
    """A small low sun in a wide glow, with rays fanning up through the clouds."""
    for reach in (-170, -90, -30, 30, 90, 170):
        for length in (0.6, 1):
            x, y = SUN_X + reach * length, SUN_Y - (56 - abs(reach) / 6) * length
            spread = (7 + abs(reach) / 9) * length
            canvas.shape("dusk5*.07", [(SUN_X, SUN_Y), (x - spread, y), (x + spread, y)])
    canvas.glow("gold3", SUN_X, HORIZON - 6, 200, 30, 0.13)
    canvas.glow("gold4", SUN_X, SUN_Y, 44, 16, 0.16)
    canvas.oval("white", SUN_X, SUN_Y, SUN_RADIUS)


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
            (220, -2, 70, HIGH),
            (400, 10, 120, HIGH),
            (256, 28, 110, MIDDLE),
            (468, 34, 116, MIDDLE),
            (440, 54, 64, LOW),
            (262, 54, 70, LOW),
        ):
            nature.cloud(canvas, x, y, width, ramp)
        nature.gulls(canvas, "night3", [(330, 36), (344, 30), (352, 40)])
    canvas.print()


main()
