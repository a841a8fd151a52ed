"""A floodlit temple on its hilltop, above the lights of the city."""

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas
from geometry import curve, height_at

WIDTH, HEIGHT = FULL_SCREEN
HORIZON, HILLTOP = 172, 282
MARBLE, SHADED_MARBLE = "clay2 clay4 clay5", "night2 night4 dusk2"
SHORE = [(0, 174), (300, 178), (380, 196), (470, 212), (600, 210), (720, 196)]


def city(canvas):
    peaks = [(0, 130), (140, 120), (260, 146), (330, 142), (420, 172)]
    nature.mountains(canvas, peaks, HORIZON, "night3", "night4")
    nature.mountains(canvas, [(530, 172), (600, 152), (650, 158), (720, 142)], HORIZON, "night4", "dusk1")
    canvas.fade("dusk2 dusk1 night4 night3", (HORIZON, 177, 188, 204), step=1)
    nature.ripples(canvas, "dusk2 night4 night3", 260, HORIZON, 214)
    nature.reflection(canvas, "dusk4 dusk3", 480, HORIZON, 205, 50)
    canvas.shape("night2", nature.roughen(canvas, SHORE) + [(WIDTH, HEIGHT), (0, HEIGHT)])
    canvas.glow("dusk3", 430, 240, 330, 34, 0.05)
    for x, y in canvas.scatter(2300, 0, 176, WIDTH, 112):
        size = 2 + (y - 172) // 14
        if y - size > height_at(SHORE, x):
            canvas.rect("night1", x, y - size, size + 3, size + 1)
            canvas.rect(canvas.pick("night2 night3 night3"), x, y - size, size, size)
            canvas.rect("night4*.6", x, y - size, size + 2, 1)
            windows = size // 3 + canvas.between(0, 1)
            for left, top in canvas.scatter(windows, x, y - size + 1, size, size - 2):
                canvas.rect(canvas.pick("gold2 gold2 gold3 gold1 dusk4 sea3"), left, top)
    for avenue in (
        curve((310, 182), (400, 226), (720, 212), 90),
        curve((400, 206), (330, 240), (420, 290), 36),
        curve((520, 217), (480, 250), (640, 286), 44),
    ):
        canvas.line("gold2*.16", avenue, 6)
        canvas.line("gold1", avenue)
        for x, y in avenue:
            canvas.rect(canvas.pick("gold4 gold3 red3"), x, y + canvas.between(-1, 1), 2, 1)


def column(canvas, x, y, height, ramp, broken=False):
    """A fluted Doric column, with its capital unless it is broken off."""
    shadow, base, light = ramp.split()
    with canvas.at(x, y):
        head = f"L-7,{-height} l4,-4 4,3 3,-1 3,5" if broken else f"L-7,{-height} h14"
        canvas.outlined(base, f"M-9,0 {head} L9,0")
        canvas.shape(shadow, [(4, 0), (3, 1 - height), (7, 3 - height), (9, 0)])
        canvas.line(light, f"M-7,-1L-6,{1 - height} M-4,-1V{1 - height}")
        canvas.line(f"{shadow}*.6", f"M-2,-1V{1 - height} M1,-1V{1 - height}")
        for joint in range(canvas.between(12, 20), height - 6, 19):
            canvas.line(f"{shadow}*.7", f"M-8,{-joint}h16")
            canvas.shape(shadow, f"M{canvas.between(-7, 2)},{-joint}h4l-2,3z")
        for rise in range(50, height - 10, 16):
            canvas.rect("night3*.11", -8, -height, 16, height - rise)
        if not broken:
            canvas.outlined(base, f"M-7,{-height} l-4,-4 h22 l-4,4")
            canvas.block(ramp, -11, -height - 8, 23, 4)


def temple(canvas):
    for x in range(62, 230, 38):
        column(canvas, x, 262, 104, SHADED_MARBLE)
    canvas.block(SHADED_MARBLE, 44, 140, 150, 10)
    for x in range(42, 200, 38):
        column(canvas, x, 268, 122, MARBLE)
    column(canvas, 232, 268, 122, MARBLE)
    column(canvas, 270, 268, 62, MARBLE, broken=True)
    for x in range(28, 200, 42):
        canvas.block(MARBLE, x, 127, 43, 10)
    canvas.block("clay2 clay3 clay4", 30, 113, 172, 13)
    for x in range(34, 196, 19):
        canvas.block(MARBLE, x, 114, 8, 11)
        canvas.line("clay2", f"M{x + 2},115v9 m3,0v-9")
    canvas.outlined("clay4", "M24,112v-4L137,80l9,3 -3,7 10,3 2,8 14,2 4,5h22v4")
    canvas.shape("clay2", "M52,107L136,86l2,8 10,3 2,10z")
    for x in range(88, 146, 9):
        height = min((x - 66) // 4, 13)
        canvas.shape("clay3", f"M{x},107l1,{3 - height}h3l2,{height - 3}z")
        canvas.oval("clay4", x + 2, 108 - height, 2)
    canvas.line("clay5", "M24,108L137,80 M30,109H194")
    for step in range(3):
        for x in range(20 - step * 9, 280 + step * 4, 34):
            canvas.block(MARBLE if step == 0 else "clay2 clay3 clay4", x, 268 + step * 7, 33, 6)
    for x in (98, 174, 250):
        canvas.glow("gold3", x, 262, 44, 52, 0.045)
        canvas.block("ink steel1 steel2", x - 4, 288, 9, 6)
        canvas.rect("gold4", x - 3, 286, 7, 2)


def fallen_drum(canvas, x, y):
    props.ground_shadow(canvas, x, y, 22)
    with canvas.at(x, y):
        canvas.outlined(canvas.stripes(-16, clay4=3, clay2=1, clay3=3, clay1=1), "M-12,-16h26q8,8 0,16h-26")
        for paint, radius in (("ink", 9), ("clay4", 8), ("clay2", 2)):
            canvas.oval(paint, -12, -8, radius * 0.7, radius)


def olive_tree(canvas, x, y):
    props.ground_shadow(canvas, x, y, 50)
    with canvas.at(x, y):
        canvas.outlined(
            "clay1",
            "M-16,0q12,-10 5,-28q-4,-14 -26,-34l4,-3q18,14 28,28q6,-16 -2,-44h6q8,18 6,36"
            "q14,-8 24,-28l4,3q-8,24 -24,38q-6,16 10,32",
        )
        canvas.line("clay2", "M-11,-2q9,-12 3,-28q-6,-14 -24,-31 M-1,-4q-2,-20 4,-36", 2)
        canvas.line("ink", "M5,-3q-5,-14 0,-26")
        for left, top, radius in (
            (-4, -104, 28),
            (30, -90, 26),
            (-38, -88, 26),
            (0, -82, 22),
            (-52, -66, 20),
            (44, -68, 20),
        ):
            nature.foliage(canvas, left, top, radius, radius / 2, "green1 green2 steel4")


def hilltop(canvas):
    brow = nature.roughen(canvas, [(0, 262), (300, 276), (420, HILLTOP + 4), (560, 278), (WIDTH, 258)], 2)
    canvas.shape("night1", brow + [(WIDTH, HEIGHT), (0, HEIGHT)])
    for x, y in brow[::3]:
        nature.foliage(canvas, x, y, canvas.between(7, 13), canvas.between(3, 7), "ink night1 green1")
    canvas.oval("night2/50", 380, 322, 380, 34)
    canvas.oval("night2", 380, 320, 330, 25)
    town.road_wear(canvas, 296)
    for x, y in canvas.scatter(44, 60, 302, 560, 36):  # what is left of the ancient pavement
        width = canvas.between(12, 28)
        for paint, drop in (("night1", 2), ("night3", 0)):
            canvas.shape(paint, f"M{x},{y + drop} h{width} l3,2 -5,3 h{-width} l-1,-2z")
        canvas.rect("night4", x, y, width - 4, 1)
    canvas.glow("gold2", 170, 300, 200, 34, 0.05)
    for x, y in canvas.scatter(60, 0, 286, WIDTH, 16):
        nature.rock(canvas, x, y, canvas.between(4, 12), "night1 night3 night4")
        nature.foliage(canvas, x + 14, y, canvas.between(4, 10), 3, "night1 green1 green2")
    nature.cypress(canvas, 10, 274, 140)
    temple(canvas)
    nature.cypress(canvas, 690, 286, 150)
    nature.cypress(canvas, 664, 284, 104)
    column(canvas, 516, 298, 44, SHADED_MARBLE, broken=True)
    props.cat(canvas, 515, 252)
    olive_tree(canvas, 596, 302)
    fallen_drum(canvas, 330, 304)
    fallen_drum(canvas, 130, 322)
    props.parked_car(canvas, 436, 314, props.RED)
    for x, y in canvas.scatter(34, 0, 322, WIDTH, 44):
        nature.grass(canvas, x, y, 9)
        if canvas.chance(0.4):
            canvas.oval("red2", x + 2, y - 9, 1.6)


def main():
    canvas = Canvas("Temple above the city", WIDTH, HEIGHT, seed=9)
    colours = "night1 night2 night3 night4 dusk1 dusk2 dusk3 dusk4"
    canvas.fade(colours, (0, 40, 80, 108, 130, 146, 159, 168), step=2)
    nature.stars(canvas, 220, 105)
    canvas.glow("dusk5", 480, HORIZON, 150, 34)
    canvas.shape("gold4", "M548,78a12,12 0 1 0 12,17a11,11 0 0 1 -12,-17z")
    nature.cloud(canvas, 380, 122, 160, "night3 dusk1 dusk3")
    nature.cloud(canvas, 560, 140, 110, "night4 dusk3 dusk4")
    city(canvas)
    hilltop(canvas)
    canvas.subdue()
    canvas.print()


main()
