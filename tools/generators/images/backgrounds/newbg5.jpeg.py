"""An all-night petrol station under the flyover."""

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas

WIDTH, HEIGHT = FULL_SCREEN
GROUND = 254
CONCRETE = "night1 steel2 steel3"


def deck_level(x):
    return 118 - x / 16


def along_deck(drop, start=0, end=WIDTH):
    return [(start, deck_level(start) + drop), (end, deck_level(end) + drop)]


def flyover(canvas):
    for x in (70, 300, 622):
        top = deck_level(x) + 20
        town.plaster(canvas, x - 14, round(top), 28, GROUND - round(top), CONCRETE)
        canvas.outlined("steel2", f"M{x - 32},{top} l64,-4 v8 l-18,14 h-28 l-18,-10")
        canvas.line("steel3", f"M{x - 32},{top + 8} l18,10 h27")
        for left in range(x - 14, x + 10, 8):
            canvas.shape("gold1", f"M{left},{GROUND - 2} l4,-10 h4 l-4,10z")
    for paint, top, bottom in (("ink", -1, 23), ("night2", 12, 22), ("steel2", 0, 12), ("steel3", 0, 2)):
        canvas.shape(paint, along_deck(top) + along_deck(bottom)[::-1])
    canvas.line("dusk1", along_deck(21))
    for x in range(0, WIDTH, 16):
        canvas.rect("steel3", x, deck_level(x) - 6, 1, 6)
        stain_x = x + canvas.between(0, 9)
        canvas.rect("ink*.25", stain_x, deck_level(x) + 2, canvas.between(1, 3), canvas.between(3, 10))
        canvas.rect("night1", x, deck_level(x) + 13, 3, 7)
    for start in range(10, WIDTH, 105):
        canvas.line(canvas.pick("red3 gold4 gold3"), along_deck(-4, start, start + canvas.between(30, 80)))
    canvas.line("steel4", along_deck(-7))
    for x in (110, 220, 510, 620):
        y = round(deck_level(x))
        canvas.line("steel3", f"M{x},{y} v-30 q0,-5 10,-5")
        canvas.glow("gold2", x + 11, y - 32, 14)
        canvas.rect("gold3", x + 8, y - 34, 7, 2)
    canvas.line("pink*.7", "M59,222l3,-14 3,12 4,-12 1,13 7,-11q6,6 -2,11 M58,227l24,-3", 2)  # graffiti


def shop(canvas):
    town.plaster(canvas, 404, 192, 128, GROUND + 6 - 192, "night2 night3 night4")
    canvas.block(CONCRETE, 400, 188, 136, 5)
    canvas.block("sea2 sea4 white", 412, 208, 78, 40)
    for y in (221, 233, 245):
        canvas.rect("sea2", 413, y, 76, 2)
        for x in range(415, 486, 4):
            height = canvas.between(4, 8)
            canvas.rect(canvas.pick("red3 gold2 sea3 green3 dusk2 white"), x, y - height, 3, height)
    canvas.line("night1", "M438,208v40 m26,0v-40", 2)
    canvas.block("sea2 sea3 sea4", 498, 208, 24, 50)
    canvas.shape("white*.3", "M499,236l22,-20v8l-22,20z")
    canvas.line("night1", "M502,230v10 M498,248h24")
    canvas.line("green4*.3", "M408,200H528", 3)
    canvas.line("green4", "M408,200H528")
    canvas.block(CONCRETE, 500, 176, 24, 11)  # an air conditioner
    canvas.line("night1", "M503,179h18 m0,3h-18 m0,3h18")
    canvas.block(props.RED, 538, 224, 20, 36)
    canvas.rect("gold4", 541, 228, 10, 18)
    canvas.line("red2", "M542,232h8 m0,5h-8 m0,5h8", 2)
    canvas.rect("ink", 541, 251, 12, 4)


def pump(canvas, x, y):
    with canvas.at(x, y):
        canvas.block("steel3 steel4 steel5", -22, -4, 44, 4)
        canvas.line("ink", "M10,-34q11,0 10,16t-7,-6", 2)
        canvas.block("steel4 steel5 white", -10, -42, 20, 37)
        canvas.block(props.RED, -10, -20, 20, 15)
        canvas.rect("pink", -9, -41, 18, 3)
        canvas.rect("night1", -7, -35, 14, 10)
        canvas.line("green4", "M-5,-33h3m1,0h3m1,0h2 M-5,-29h2m1,0h3m1,0h3")
        canvas.shape("gold4", "M0,-18q6,9 0,10q-6,-1 0,-10z")
        canvas.block(props.GREEN, 11, -29, 3, 6)


def canopy(canvas):
    canvas.glow("sea4", 262, 284, 190, 30, 0.055)
    for x in (160, 228, 296, 364):
        canvas.shape("sea4*.07", f"M{x - 12},181h24l26,104h-76z")
    for x in (164, 352):
        canvas.block("steel3 steel4 steel5", x, 180, 8, 98)
        canvas.block(props.RED, x, 254, 8, 24)
    canvas.glow("pink", 262, 164, 180, 34, 0.05)
    canvas.outlined("steel3", "M122,173h280l-14,8H136")
    for x in (160, 228, 296, 364):
        canvas.rect("white", x - 12, 177, 24, 2)
    canvas.block("night1 night2 night3", 120, 155, 284, 18)
    for y, colour in ((158, "pink"), (164, "dusk4"), (170, "sea4")):
        canvas.line(f"{colour}*.3", f"M122,{y}H402", 3)
        canvas.line(colour, f"M122,{y}H402")
    for x in (192, 262, 328):
        pump(canvas, x, 280)


def price_board(canvas, x, y):
    canvas.block(CONCRETE, x - 3, y - 60, 6, 60)
    canvas.glow("gold2", x, y - 100, 52, 64, 0.05)
    canvas.block("ink night1 steel3", x - 32, y - 98, 64, 44)
    for row, colour in enumerate(("green3", "sea3", "gold2")):  # the grades, too far off to read
        top = y - 93 + row * 13
        canvas.rect(colour, x - 27, top, 12, 8)
        canvas.line("gold1", f"M{x - 8},{top + 4}h6 m4,0h8 m2,0h8", 4)
    for paint, radius in (("ink", 20), ("pink", 19), ("night1", 17)):
        canvas.oval(paint, x, y - 117, radius)
    canvas.shape("gold2", f"M{x},{y - 131} q20,24 0,26 q-20,-2 0,-26z")
    canvas.shape("gold4", f"M{x - 1},{y - 120} q9,11 0,13 q-8,-2 0,-13z")


def main():
    canvas = Canvas("Petrol station under the flyover", WIDTH, HEIGHT, seed=5)
    canvas.fade("ink night1 night2 night3 night4 dusk1", (0, 24, 76, 136, 176, 212), step=4)
    nature.stars(canvas, 140, 90)
    town.skyline(canvas, GROUND, 60, 112, "night2 night3", "night4 dusk1 gold1")
    town.skyline(canvas, GROUND, 26, 64, "night1 night2", "gold1 gold2 sea2")
    for x in range(-24, WIDTH, 5):
        canvas.line("steel3*.35", f"M{x},{GROUND}l22,-22 m-22,0l22,22")
    canvas.fade("night2 night1", (GROUND, 306), step=6)
    town.road_wear(canvas, GROUND)
    flyover(canvas)
    shop(canvas)
    for x, colour, width in ((262, "pink*.35", 90), (452, "sea4*.3", 56), (586, "gold2*.35", 30)):
        nature.reflection(canvas, colour, x, 284 if x < 400 else 264, 346, width)
    town.puddle(canvas, 350, 324, 46, "night3", "pink sea4 dusk2")
    canopy(canvas)
    price_board(canvas, 586, 282)
    nature.palm(canvas, 690, 272, 104, -10)
    props.parked_car(canvas, 226, 302, props.YELLOW)
    props.parked_car(canvas, 486, 296, props.BLUE, props.HATCHBACK, mirrored=True)
    for x, count in ((104, 4), (126, 2)):
        props.tyre_stack(canvas, x, 276, count)
    for x, ramp in ((40, props.GREEN), (646, props.BLUE), (660, props.RED)):
        props.oil_drum(canvas, x, 274, ramp)
    props.cone(canvas, 140, 312)
    props.cat(canvas, 546, 223, "clay4")
    canvas.subdue()
    canvas.print()


main()
