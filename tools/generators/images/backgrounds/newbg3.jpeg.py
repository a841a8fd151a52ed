"""The coast road under the moon, winding out to the lighthouse."""

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas
from geometry import curve, height_at, mix

WIDTH, HEIGHT = FULL_SCREEN
HORIZON, MOON_X = 178, 178
ROCK, MOONLIT_ROCK = "night1 night2 night3", "night2 night3 steel3"
# The road's centre line, from the far bend to the viewer.
ROAD = curve((520, 196), (380, 200), (440, 228), 16) + curve((440, 228), (520, 272), (220, 450), 34)[1:]


def half_width(y):
    return 5 + (y - 196) * 1.05


def lane(offset, lift=0):
    """A line along the road; -1 and 1 are its edges, and `lift` is a height as a share of the half width."""
    return [(x + offset * half_width(y), y - lift * half_width(y)) for x, y in ROAD]


def cliff(canvas, top_edge, foot, size, count):
    """Land under the polyline `top_edge`, faced with rocks and scrub."""
    left, right = top_edge[0][0], top_edge[-1][0]
    highest = min(y for _, y in top_edge)
    canvas.shape("night1", nature.roughen(canvas, top_edge) + [(right, foot), (left, foot)])
    for x, y in canvas.scatter(count, left, highest, right - left, foot - highest):
        if y - size * 0.7 > height_at(top_edge, x):
            moonlit = y - height_at(top_edge, x) < size * canvas.random.uniform(1, 3)
            nature.rock(canvas, x, y, canvas.between(size / 2, size * 1.3), MOONLIT_ROCK if moonlit else ROCK)
            if canvas.chance(0.3):
                nature.foliage(canvas, x, y - size / 3, size * 0.8, size * 0.4, "night1 green1 green2")


def sea(canvas):
    nature.mountains(canvas, [(0, 160), (50, 150), (125, 178)], HORIZON, "night2", "night3")
    peaks = [(330, 178), (440, 140), (500, 146), (600, 104), (720, 120)]
    nature.mountains(canvas, peaks, HORIZON, "night2", "night3")
    canvas.fade("sea2 sea1 night1", (HORIZON, 186, 320), step=2)
    nature.ripples(canvas, "sea2*.6 sea2*.4 night1*.6 night2", 1500, HORIZON, HEIGHT)
    nature.reflection(canvas, "gold4 sea4 sea3 sea3 sea2", MOON_X, HORIZON, 300, 42)
    props.ferry(canvas, 124, 184)
    props.fishing_boat(canvas, 244, 246)


def headland(canvas):
    for reach in (26, 16, 7):
        canvas.shape("gold4*.07", [(306, 109), (0, 84 - reach), (0, 84 + reach)])
    nature.reflection(canvas, "gold3 gold2", 306, 204, 240, 10)
    for x, y in canvas.scatter(50, 250, 200, 170, 6):
        canvas.rect(canvas.pick("sea3 sea4"), x, y, canvas.between(3, 9), 1)
    cliff(canvas, [(258, 202), (280, 174), (345, 172), (400, 175), (470, 164), (560, 140)], 203, 10, 330)
    canvas.block("night4 steel4 steel5", 318, 162, 28, 14)
    town.tiled_roof(canvas, 318, 162, 28)
    canvas.shape("gold3", "M323,167h4v5h-4z M336,167h4v5h-4z")
    town.lighthouse(canvas, 306, 176, 60)
    town.hill_town(canvas, [(410, 176), (470, 160), (560, 138)], 186, "night2 night3 steel3", 8)


def road(canvas):
    shore = lane(-1.3, -0.05)
    canvas.shape("night1", shore + [(WIDTH, HEIGHT), (WIDTH, 196)])
    cliff(canvas, [(480, 204), (530, 176), (580, 136), (640, 118), (725, 70)], HEIGHT + 10, 22, 330)
    for x, y in shore[5:]:
        size = 4 + half_width(y) / 8
        for left, top in canvas.scatter(7, x - size * 3.4, y + size * 0.6, size * 2, size * 0.5):
            canvas.rect(canvas.pick("sea2 sea3 sea4"), left, top, size * 0.7, 1)
        for across in (-1.1, 0):
            bulk = size * canvas.random.uniform(0.8, 1.4)
            nature.rock(canvas, x + across * size, y + size * 0.7, bulk, ROCK)
    surfaces = (("night3", 1.14), ("steel1", 1), ("steel2/50", 0.8), ("steel2", 0.66), ("steel2/50", 0.2))
    for paint, reach in surfaces:
        canvas.shape(paint, lane(-reach) + lane(reach)[::-1])
    for x, y in canvas.scatter(500, 200, 250, 330, 110):
        canvas.rect(canvas.pick("ink*.25 steel4*.15"), x + (HEIGHT - y) * 0.6, y, canvas.between(1, 4), 1)
    for side in (-0.92, 0.92):
        canvas.shape("steel4", lane(side - 0.015) + lane(side + 0.015)[::-1])
    for index in range(0, len(ROAD) - 2, 4):
        canvas.shape("gold2", lane(-0.02)[index : index + 3] + lane(0.02)[index : index + 3][::-1])
    # The tail lights of a car that has just gone by
    for offset in (0.32, 0.62):
        canvas.line("red3*.18", lane(offset, 0.06)[:32], 5)
        canvas.line("red2", lane(offset, 0.06)[:30], 2)
        canvas.line("dusk4", lane(offset, 0.06)[:25])


def guard_rail(canvas):
    feet, heads = lane(-1.08)[::2], lane(-1.08, 0.14)[::2]
    for (x, y), (_, top) in zip(feet, heads):
        canvas.line("ink", [(x, y), (x, top)], 1 + round((y - top) / 6))
    for paint, low, high in (("ink", 0.07, 0.17), ("steel3", 0.085, 0.16), ("steel5", 0.135, 0.16)):
        canvas.shape(paint, lane(-1.08, low) + lane(-1.08, high)[::-1])
    for index in (19, 24, 29):
        x, y = lane(-1.16)[index]
        size = round(mix(8, 15, (index - 19) / 10))
        canvas.block(props.STEEL, x, y - size * 1.5, 1, size * 1.5)
        canvas.block(props.YELLOW, x - size // 2, y - size * 2.3, size, size)
        arm = size * 0.35
        canvas.line("ink", f"M{x - 2},{y - size * 2.15} l{arm},{arm} l{-arm},{arm}", 2)


def roadside(canvas):
    for x, y, height in ((566, 160, 44), (580, 152, 58), (668, 120, 62), (684, 112, 48)):
        nature.cypress(canvas, x, y, height)
    town.chapel(canvas, 622, 132)
    nature.foliage(canvas, 620, 135, 24, 4, "night1 green1 green2")
    town.street_lamp(canvas, 574, 268, 70)
    for x, y in canvas.scatter(22, 580, 312, 140, 48):
        nature.grass(canvas, x, y, 12)
    cliff(canvas, [(0, 280), (70, 296), (130, 330), (170, 362)], HEIGHT + 12, 20, 80)
    nature.palm(canvas, 74, 316, 110, 30)
    nature.foliage(canvas, 74, 316, 18, 6, "night1 green1 green2")


def main():
    canvas = Canvas("Coast road and lighthouse", WIDTH, HEIGHT, seed=3)
    canvas.fade("ink night1 night2 sea1 night3 night4", (0, 20, 66, 108, 144, 168), step=4)
    nature.stars(canvas, 300, 150)
    nature.moon(canvas, MOON_X, 112, 23)
    for x, y, width in ((214, 134, 100), (450, 114, 130), (40, 126, 90)):
        nature.cloud(canvas, x, y, width, "night1 night3 steel3")
    for layer in (sea, headland, road, guard_rail, roadside):
        layer(canvas)
    canvas.subdue()
    canvas.print()


main()
