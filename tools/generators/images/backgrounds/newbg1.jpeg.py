"""The container port in the last golden light."""

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas

WIDTH, HEIGHT = FULL_SCREEN
HORIZON, QUAY, SUN_X = 200, 246, 262
LINES = [(props.RED, "ΑΙΟΛΟΣ"), (props.BLUE, "ΚΥΜΑ"), (props.GREEN, "ΓΛΑΡΟΣ"), ("clay2 gold1 gold2", "ΝΟΤΟΣ")]


def gantry_crane(canvas, x, y):
    with canvas.at(x, y):
        canvas.line("night2", "M0,-158L-108,-112 M0,-158L-56,-112 M0,-158L62,-116")
        frame = "M-6,0V-112L0,-158L38,-112V0 M-6,-46H38L-6,-86H38"
        canvas.line("red1", frame, 5)
        with canvas.at(-2, -1):
            canvas.line("dusk3", frame)
        canvas.line("red1", "M-122,-113H72 M-122,-104H72", 3)
        canvas.line("red1", [(left, -113 + left // 6 % 2 * 9) for left in range(-120, 73, 6)])
        canvas.line("dusk4", "M-122,-115H72")
        canvas.block("night3 dusk1 dusk4", 36, -128, 32, 14)
        canvas.line("night3", "M41,-123h22 m0,3h-22")
        canvas.block("night2 night3 dusk2", -66, -102, 24, 9)
        canvas.rect("gold3", -65, -100, 6, 4)
        canvas.line("night2", "M-60,-93v18 m12,0v-18")
        canvas.block("sea1 sea2 sea3", -68, -74, 29, 9)
        canvas.line("sea1", "".join(f"M{left},-72v6" for left in range(-65, -40, 3)))
        canvas.glow("red3", 0, -161, 6, strength=0.35)


def far_shore(canvas):
    nature.mountains(canvas, [(0, 140), (70, 158), (130, 150), (215, 200)], HORIZON, "dusk2", "dusk3")
    nature.mountains(canvas, [(320, 200), (450, 165), (560, 176), (720, 150)], HORIZON, "dusk2", "dusk3")
    canvas.shape("dusk1", "M0,200v-14h50v-9l8,-4 8,4 8,-4 8,4v13h60v4h50v3h25v3z")
    for x in (104, 150, 186):
        canvas.line("dusk1", f"M{x},198v-30l6,-12 5,12v30 M{x - 8},170h24l16,-24 M{x},186h11l-11,-14", 2)


def cargo_ship(canvas):
    for x in range(372, 590, 20):
        for level in range(canvas.between(2, 4)):
            colour = canvas.pick("red1 sea1 night4 clay2 dusk1 clay3 sea2")
            canvas.rect("night2", x, 197 - level * 8, 20, 8)
            canvas.rect(colour, x, 197 - level * 8, 19, 7)
            canvas.rect("dusk4*.5", x, 197 - level * 8, 19, 1)
            canvas.line("night1*.3", "".join(f"M{x + rib},{199 - level * 8}v5" for rib in range(2, 18, 2)))
    canvas.block("night2 red1 red2", 640, 150, 14, 55)
    canvas.block("night4 dusk3 dusk5", 600, 156, 36, 49)
    canvas.block("night4 dusk3 dusk5", 595, 149, 46, 7)
    canvas.line("night2", "M598,152h38 M616,148v-16 m-5,5h11")
    for y in range(161, 200, 8):
        for x in range(604, 632, 6):
            canvas.rect(canvas.pick("gold4 night3 night3"), x, y, 3, 3)
    canvas.rect("night1*.4", 350, 232, 340, 9)
    paint = canvas.stripes(196, night3=9, night2=21, red1=7)
    canvas.outlined(paint, "M322,196h40l6,9h322v16l-8,11H348q-6,-20 -26,-36")
    canvas.line("dusk4", "M322,196h40l6,9h322 M340,196v-18")
    canvas.text("steel4", 412, 220, "ΘΑΛΕΙΑ")
    canvas.line("steel4", "M349,204v9 m-4,-3l4,3 4,-3")


def container(canvas, x, y):
    """By the left end of its foot; the doors face the middle of the picture."""
    ramp, name = LINES[(x // 90 + y // 33) % len(LINES)]
    shadow, base, light = ramp.split()
    canvas.block(ramp, x, y - 32, 100, 32)
    for left in range(x + 4, x + 96, 4):
        canvas.rect(shadow, left, y - 29, 1, 26)
        canvas.rect(f"{light}*.4", left + 1, y - 29, 1, 26)
    doors = x + 74 if x < WIDTH / 2 else x
    canvas.block(f"ink {shadow} {base}", doors, y - 32, 26, 32)
    canvas.line("ink", f"M{doors + 12},{y - 31}v30")
    canvas.line("steel4", "".join(f"M{doors + bar},{y - 30}v28 m0,-10h3" for bar in (4, 9, 15, 20)))
    if canvas.chance(0.5):
        canvas.text("clay5*.6", x + (38 if x < WIDTH / 2 else 64), y - 13, name)
    for left, top in canvas.scatter(9, x, y - 31, 96, 22):
        canvas.rect("clay2*.7", left, top, canvas.between(1, 3), canvas.between(2, 7))
    canvas.rect("night2*.28", x, y - 31, 100, 31)


def forklift(canvas, x, y):
    props.ground_shadow(canvas, x, y, 34)
    with canvas.at(x, y):
        canvas.line("ink", "M-10,-18v-22h18l8,24 M-6,-28l2,8h8 M12,-18l-4,-8", 2)
        paint = canvas.stripes(-22, gold3=2, gold2=9, gold1=6)
        canvas.outlined(paint, "M-22,-5v-13l4,-4h10l3,6h12l4,-3h7v14")
        canvas.block(props.STEEL, 20, -48, 3, 46)
        canvas.block(props.STEEL, 23, -12, 22, 2)
        canvas.rect("red3", -6, -44, 4, 3)
        props.crate(canvas, 35, -13, 20)
        for axle in (-13, 11):
            for paint, radius in (("ink", 7), ("steel2", 5), ("steel4", 2)):
                canvas.oval(paint, axle, -6, radius)


def yard(canvas):
    canvas.fade("night3 night2 night1", (QUAY, 290, 350), step=5)
    canvas.glow("dusk4", SUN_X, QUAY + 20, 200, 40, 0.05)
    town.road_wear(canvas, QUAY + 4)
    for x in range(-200, 900, 70):
        canvas.line("ink*.25", [(x, QUAY), (360 + (x - 360) * 2.8, HEIGHT)])
    for x in range(0, WIDTH, 12):
        canvas.shape("gold1", f"M{x},{QUAY}h6l-3,3h-6z")
    for y in (256, 262):
        canvas.rect("dusk2", 0, y, WIDTH, 1)
        canvas.rect("ink", 0, y + 1, WIDTH, 1)
    for side in (-1, 1):
        canvas.line("gold2*.45", [(360 + side * 62, 268), (360 + side * 150, HEIGHT)], 3)
    nature.reflection(canvas, "dusk4*.35 dusk3*.3", SUN_X, QUAY + 4, 325, 44)
    town.puddle(canvas, 400, 312, 42, "night4", "dusk3 dusk2")
    for x in (236, 336, 436):
        props.bollard(canvas, x, 253)
    town.floodlight(canvas, 176, 270, 150)
    for x, y, levels in (
        (106, 278, 2),
        (4, 278, 4),
        (-98, 278, 3),
        (530, 280, 2),
        (632, 280, 3),
        (40, 312, 1),
        (600, 318, 2),
    ):
        canvas.shape("ink*.35", f"M{x},{y}h102l{(x - SUN_X) // 9},12h-102z")
        for level in range(levels):
            container(canvas, x + canvas.between(-2, 2), y - level * 33)
    forklift(canvas, 470, 290)
    props.oil_drum(canvas, 222, 283, props.YELLOW)
    props.crate(canvas, 158, 304, 22)
    props.crate(canvas, 178, 307, 16)
    for x, y in ((272, 296), (250, 318), (560, 326)):
        props.cone(canvas, x, y)


def main():
    canvas = Canvas("Container port", WIDTH, HEIGHT, seed=7)
    canvas.fade("night3 night4 dusk1 dusk2 dusk3 dusk4 dusk5", (0, 44, 82, 112, 138, 162, 186))
    nature.sun(canvas, SUN_X, 176, 22)
    for x, y, width in ((150, 92, 200), (620, 74, 160)):
        nature.cloud(canvas, x, y, width, "night3 dusk1 dusk3")
    for x, y, width in ((310, 144, 110), (215, 166, 70)):
        nature.cloud(canvas, x, y, width, "dusk2 dusk4 dusk5")
    nature.gulls(canvas, "night2", [(250, 110), (268, 118), (232, 124)])
    far_shore(canvas)
    canvas.fade("dusk3 dusk2 dusk1 night4", (HORIZON, 207, 219, 235), step=1)
    nature.ripples(canvas, "dusk3 dusk2 night4", 500, HORIZON, QUAY)
    nature.reflection(canvas, "gold4 dusk5 dusk4", SUN_X, HORIZON, QUAY, 34)
    props.fishing_boat(canvas, 290, 230)
    cargo_ship(canvas)
    for x in (462, 668):
        gantry_crane(canvas, x, QUAY)
    yard(canvas)
    canvas.subdue()
    canvas.print()


main()
