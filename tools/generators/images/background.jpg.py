"""The main menu: the harbour street outside the garage at sunset, under the game's logo."""

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas
from logo import logo

WIDTH, HEIGHT = FULL_SCREEN
HORIZON, QUAY, KERB, SUN_X = 186, 228, 243, 412


def sky(canvas):
    colours = "night2 night3 night4 dusk1 dusk2 dusk3 dusk4 dusk5"
    canvas.fade(colours, (0, 28, 58, 84, 108, 130, 152, 174), step=3)
    nature.stars(canvas, 60, 45)
    nature.sun(canvas, SUN_X, 160, 33)
    nature.cloud(canvas, 560, 62, 170, "night2 dusk1 dusk2")
    nature.cloud(canvas, 120, 66, 130, "night2 dusk1 dusk2")
    nature.cloud(canvas, 520, 114, 150, "night4 dusk3 dusk5")
    nature.cloud(canvas, 280, 124, 130, "dusk1 dusk3 dusk5")
    nature.cloud(canvas, 462, 146, 70, "dusk2 dusk4 gold4")
    nature.cloud(canvas, 350, 161, 56, "dusk3 dusk4 gold4")
    nature.gulls(canvas, "night2", [(396, 112), (412, 104), (440, 122), (330, 141)])


def bay(canvas):
    peaks = [(190, 160), (250, 152), (300, 171), (325, 168), (375, 186)]
    nature.mountains(canvas, peaks, HORIZON, "dusk2", "dusk3")
    peaks = [(445, 186), (510, 150), (560, 128), (610, 136), (720, 96)]
    nature.mountains(canvas, peaks, HORIZON, "dusk1", "dusk2")
    canvas.fade("dusk3 dusk2 dusk1 night4 night3", (HORIZON, 191, 200, 212, 224), step=1)
    nature.ripples(canvas, "dusk3 dusk2 night4 night3", 520, HORIZON, QUAY)
    nature.reflection(canvas, "gold4 gold3 dusk5 dusk4", SUN_X, HORIZON, QUAY, 46)
    props.ferry(canvas, 296, 191)

    slope = [(492, 200), (540, 172), (600, 146), (660, 128), (725, 122)]
    canvas.shape("night3", slope + [(725, 204), (492, 204)])
    town.hill_town(canvas, slope, 202, "night4 dusk3 dusk5")
    town.chapel(canvas, 604, 156)
    canvas.block("night2 night3 dusk3", 452, 201, 270, 5)
    town.lighthouse(canvas, 464, 200, 35)
    for x in range(464, WIDTH, 23):
        nature.reflection(canvas, "gold2 dusk4", x, 208, 222, 4)
    props.fishing_boat(canvas, 364, 202)


def street(canvas):
    canvas.fade("night3 night2 night1", (KERB, 275, 338), step=5)
    canvas.glow("dusk3", SUN_X, KERB + 6, 190, 62, 0.06)
    town.road_wear(canvas, KERB + 4)
    nature.reflection(canvas, "dusk4*.4 dusk3*.35 dusk2*.3", SUN_X, KERB + 4, 330, 50)
    for x in range(-30, WIDTH, 96):
        dash = [(x, 303), (x + 48, 303), (x + 48 + (x - 312) / 40, 307), (x + (x - 360) / 40, 307)]
        canvas.shape("dusk5*.5", dash)
    for offset in (0, 13):
        skid = f"M60,{262 + offset} Q250,{330 + offset} 560,{272 + offset} T730,{266 + offset}"
        canvas.line("ink*.3", skid, 4)
    town.puddle(canvas, 436, 283, 34, "dusk1", "dusk5 dusk4 dusk3")
    town.puddle(canvas, 120, 318, 40, "night3", "dusk2 night4")
    town.paving(canvas, QUAY, KERB, "night3", "night4 night4 dusk1")
    for x in range(0, WIDTH, 24):
        canvas.block("night2 night4 dusk3", x, KERB, 23, 4)


def promenade(canvas):
    for x in range(216, WIDTH, 36):
        canvas.line("night1", f"M{x},214 l36,11 m0,-11 l-36,11 m0,0h36")
        canvas.block("night1 night2 dusk3", x - 1, 210, 3, 19)
    canvas.line("ink", f"M200,213H{WIDTH}", 2)
    canvas.line("dusk4", f"M200,211H{WIDTH}")
    canvas.oval("ink", 450, 219, 7.5)
    canvas.oval(canvas.stripes(213, red3=4, clay5=4, red2=4), 450, 219, 6)
    canvas.oval("night1", 450, 219, 3)
    town.street_lamp(canvas, 492, 238, 84)
    town.street_lamp(canvas, 250, 238, 84)
    props.bollard(canvas, 402, 238)
    props.cat(canvas, 416, 211)
    props.crate(canvas, 590, 239, 16)
    props.crate(canvas, 607, 239, 13)
    nature.palm(canvas, 640, 239, 168, -18)
    nature.palm(canvas, 690, 239, 120, 12)


def workshop_interior(canvas):
    """What the raised shutter shows, from the doorway's top left corner."""
    canvas.rect("ink", -2, -2, 104, 74)
    canvas.rect(canvas.stripes(0, gold2=28, gold1=20, clay2=12, clay3=12), 0, 0, 100, 72)
    canvas.glow("gold4", 50, 28, 46, 24, 0.13)
    canvas.block(props.WOOD, 6, 26, 34, 16)
    for x in range(10, 38, 5):
        canvas.line("steel5", f"M{x},29v{canvas.between(6, 11)} M{x - 1},29h3")
    canvas.block(props.RED, 6, 46, 26, 18)
    canvas.line("steel5", "M10,50h18 m0,5h-18 m0,5h18")
    for y in (34, 47):
        canvas.rect("clay1", 66, y, 32, 2)
        for x in range(68, 96, 7):
            canvas.block(canvas.random.choice([props.RED, props.BLUE, props.GREEN]), x, y - 7, 4, 6)
    canvas.line("ink", "M52,16v24 M47,45l5,-5 5,5")
    canvas.block(props.STEEL, 44, 45, 17, 11)
    canvas.block(props.RED, 46, 43, 13, 3)
    props.tyre_stack(canvas, 84, 66, 2)
    canvas.rect(canvas.stripes(0, steel4=1, steel3=2, steel1=1), 0, 0, 100, 20)
    canvas.rect("gold4", 0, 20, 100, 1)


def fanlights(canvas):
    """Panes over the door. A sign there would be cut in two by the menu's host."""
    canvas.block("clay1 clay2 clay3", 88, 140, 100, 16)
    for x in range(91, 186, 16):
        canvas.outlined(canvas.stripes(143, night3=4, dusk1=6), f"M{x},143h14v10h-14")
        canvas.line("dusk3", f"M{x + 2},149l4,-4")
        canvas.line("clay2", f"M{x + 7},143v9")


def garage(canvas):
    town.town_house(canvas, -12, 234, 84, 3, "night3 dusk1 dusk3", "sea1 sea2")
    town.window(canvas, 22, 192, "sea1 sea2", lit=True)
    canvas.line("ink", "M168,128V98 m-8,3h17 m-14,4h11 m-9,4h7")
    canvas.outlined("sea1", "M92,120l5,-14h22l5,14")  # a solar water heater
    canvas.line("sea2", "M102,107l-2,12 M108,107v12 M114,107l2,12")
    canvas.outlined(canvas.stripes(99, steel5=2, steel4=3, steel3=2), "M97,99h22l2,2v3l-2,2h-22l-2,-2v-3")
    town.plaster(canvas, 72, 130, 144, 104, "clay2 clay3 clay4")
    town.tiled_roof(canvas, 72, 130, 144)
    fanlights(canvas)
    for x in (82, 190):
        canvas.block("clay3 clay4 clay5", x, 160, 5, 74)
    with canvas.at(88, 163):
        workshop_interior(canvas)
    for spread in (0, 14, 28):
        canvas.shape("gold2*.1", f"M88,235h100l{spread + 16},{spread + 22}H{72 - spread}z")
    canvas.block(props.BLUE, 199, 170, 12, 17)
    canvas.shape("gold3", "M206,172l-5,7h3l-1,6 6,-8h-3z")
    canvas.line("steel2", "M73,132V234", 3)
    blossoms = ((62, 128, 16), (76, 138, 12), (68, 156, 8), (72, 172, 4), (208, 132, 12), (215, 145, 6))
    for x, y, radius in blossoms:
        nature.foliage(canvas, x, y, radius, radius * 0.75, "red1 dusk2 pink")
    props.tyre_stack(canvas, 84, 242, 4)
    props.tyre_stack(canvas, 104, 245, 2)
    props.oil_drum(canvas, 206, 240, props.BLUE)
    props.oil_drum(canvas, 223, 241, props.RED)
    props.potted_plant(canvas, 52, 238)
    props.cone(canvas, 100, 270)


def main():
    canvas = Canvas("Harbour street at sunset", WIDTH, HEIGHT, seed=4)
    for layer in (sky, bay, street, promenade, garage):
        layer(canvas)
    logo(canvas, 212, 26)
    canvas.print()


main()
