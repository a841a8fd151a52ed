"""The coast road under the moon, winding out to the lighthouse."""

import backdrop_nature as nature
import backdrop_props as props
import backdrop_town as town
from backdrop import HEIGHT, WIDTH, Backdrop, curve, height_at, mix

HORIZON, MOON_X = 178, 178
ROCK, MOONLIT_ROCK = "night1 night2 night3", "night2 night3 steel3"
# The road's centre line, from the far bend to the viewer.
ROAD = curve((520, 196), (380, 200), (440, 228), 16) + curve((440, 228), (520, 272), (220, 450), 34)[1:]


def half_width(y):
    return 5 + (y - 196) * 1.05


def lane(offset, lift=0):
    """A line along the road; -1 and 1 are its edges, and `lift` is a height as a share of the half width."""
    return [(x + offset * half_width(y), y - lift * half_width(y)) for x, y in ROAD]


def cliff(art, top_edge, foot, size, count):
    """Land under the polyline `top_edge`, faced with rocks and scrub."""
    left, right = top_edge[0][0], top_edge[-1][0]
    highest = min(y for _, y in top_edge)
    art.shape("night1", nature.roughen(art, top_edge) + [(right, foot), (left, foot)])
    for x, y in art.scatter(count, left, highest, right - left, foot - highest):
        if y - size * .7 > height_at(top_edge, x):
            moonlit = y - height_at(top_edge, x) < size * art.random.uniform(1, 3)
            nature.rock(art, x, y, art.between(size / 2, size * 1.3), MOONLIT_ROCK if moonlit else ROCK)
            if art.chance(.3):
                nature.foliage(art, x, y - size / 3, size * .8, size * .4, "night1 green1 green2")


def sea(art):
    nature.mountains(art, [(0, 160), (50, 150), (125, 178)], HORIZON, "night2", "night3")
    nature.mountains(art, [(330, 178), (440, 140), (500, 146), (600, 104), (720, 120)], HORIZON, "night2", "night3")
    art.fade("sea2 sea1 night1", (HORIZON, 186, 320), step=2)
    nature.ripples(art, "sea2*.6 sea2*.4 night1*.6 night2", 1500, HORIZON, HEIGHT)
    nature.reflection(art, "gold4 sea4 sea3 sea3 sea2", MOON_X, HORIZON, 300, 42)
    props.ferry(art, 124, 184)
    props.fishing_boat(art, 244, 246)


def headland(art):
    for reach in (26, 16, 7):
        art.shape("gold4*.07", [(306, 109), (0, 84 - reach), (0, 84 + reach)])
    nature.reflection(art, "gold3 gold2", 306, 204, 240, 10)
    for x, y in art.scatter(50, 250, 200, 170, 6):
        art.rect(art.pick("sea3 sea4"), x, y, art.between(3, 9), 1)
    cliff(art, [(258, 202), (280, 174), (345, 172), (400, 175), (470, 164), (560, 140)], 203, 10, 330)
    art.block("night4 steel4 steel5", 318, 162, 28, 14)
    town.tiled_roof(art, 318, 162, 28)
    art.shape("gold3", "M323,167h4v5h-4z M336,167h4v5h-4z")
    town.lighthouse(art, 306, 176, 60)
    town.hill_town(art, [(410, 176), (470, 160), (560, 138)], 186, "night2 night3 steel3", 8)


def road(art):
    shore = lane(-1.3, -.05)
    art.shape("night1", shore + [(WIDTH, HEIGHT), (WIDTH, 196)])
    cliff(art, [(480, 204), (530, 176), (580, 136), (640, 118), (725, 70)], HEIGHT + 10, 22, 330)
    for x, y in shore[5:]:
        size = 4 + half_width(y) / 8
        for left, top in art.scatter(7, x - size * 3.4, y + size * .6, size * 2, size * .5):
            art.rect(art.pick("sea2 sea3 sea4"), left, top, size * .7, 1)
        for across in (-1.1, 0):
            nature.rock(art, x + across * size, y + size * .7, size * art.random.uniform(.8, 1.4), ROCK)
    for paint, reach in (("night3", 1.14), ("steel1", 1), ("steel2/50", .8), ("steel2", .66), ("steel2/50", .2)):
        art.shape(paint, lane(-reach) + lane(reach)[::-1])
    for x, y in art.scatter(500, 200, 250, 330, 110):
        art.rect(art.pick("ink*.25 steel4*.15"), x + (HEIGHT - y) * .6, y, art.between(1, 4), 1)
    for side in (-.92, .92):
        art.shape("steel4", lane(side - .015) + lane(side + .015)[::-1])
    for index in range(0, len(ROAD) - 2, 4):
        art.shape("gold2", lane(-.02)[index:index + 3] + lane(.02)[index:index + 3][::-1])
    # The tail lights of a car that has just gone by
    for offset in (.32, .62):
        art.line("red3*.18", lane(offset, .06)[:32], 5)
        art.line("red2", lane(offset, .06)[:30], 2)
        art.line("dusk4", lane(offset, .06)[:25])


def guard_rail(art):
    for (x, y), (_, top) in list(zip(lane(-1.08), lane(-1.08, .14)))[::2]:
        art.line("ink", [(x, y), (x, top)], 1 + round((y - top) / 6))
    for paint, low, high in (("ink", .07, .17), ("steel3", .085, .16), ("steel5", .135, .16)):
        art.shape(paint, lane(-1.08, low) + lane(-1.08, high)[::-1])
    for index in (19, 24, 29):
        x, y = lane(-1.16)[index]
        size = round(mix(8, 15, (index - 19) / 10))
        art.block(props.STEEL, x, y - size * 1.5, 1, size * 1.5)
        art.block(props.YELLOW, x - size // 2, y - size * 2.3, size, size)
        art.line("ink", f"M{x - 2},{y - size * 2.15} l{size * .35},{size * .35} l{-size * .35},{size * .35}", 2)


def roadside(art):
    for x, y, height in ((566, 160, 44), (580, 152, 58), (668, 120, 62), (684, 112, 48)):
        nature.cypress(art, x, y, height)
    town.chapel(art, 622, 132)
    nature.foliage(art, 620, 135, 24, 4, "night1 green1 green2")
    town.street_lamp(art, 574, 268, 70)
    for x in (605, 639):
        art.block(props.STEEL, x, 290, 3, 30)
    art.block(props.BLUE, 596, 266, 54, 26)
    art.text("dusk5", 624, 278, "ΦΑΡΟΣ")
    art.text("steel5", 624, 289, "2 km")
    for x, y in art.scatter(22, 580, 312, 140, 48):
        nature.grass(art, x, y, 12)
    cliff(art, [(0, 280), (70, 296), (130, 330), (170, 362)], HEIGHT + 12, 20, 80)
    nature.palm(art, 74, 316, 110, 30)
    nature.foliage(art, 74, 316, 18, 6, "night1 green1 green2")


def main():
    art = Backdrop("Coast road and lighthouse", seed=3)
    art.fade("ink night1 night2 sea1 night3 night4", (0, 20, 66, 108, 144, 168), step=4)
    nature.stars(art, 300, 150)
    nature.moon(art, MOON_X, 112, 23)
    for x, y, width in ((214, 134, 100), (450, 114, 130), (40, 126, 90)):
        nature.cloud(art, x, y, width, "night1 night3 steel3")
    for layer in (sea, headland, road, guard_rail, roadside):
        layer(art)
    art.subdue()
    art.print()


main()
