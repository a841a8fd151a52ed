"""The container port in the last golden light."""

import backdrop_nature as nature
import backdrop_props as props
import backdrop_town as town
from backdrop import HEIGHT, WIDTH, Backdrop

HORIZON, QUAY, SUN_X = 200, 246, 262
LINES = [(props.RED, "ΑΙΟΛΟΣ"), (props.BLUE, "ΚΥΜΑ"), (props.GREEN, "ΓΛΑΡΟΣ"), ("clay2 gold1 gold2", "ΝΟΤΟΣ")]


def gantry_crane(art, x, y):
    with art.at(x, y):
        art.line("night2", "M0,-158L-108,-112 M0,-158L-56,-112 M0,-158L62,-116")
        frame = "M-6,0V-112L0,-158L38,-112V0 M-6,-46H38L-6,-86H38"
        art.line("red1", frame, 5)
        with art.at(-2, -1):
            art.line("dusk3", frame)
        art.line("red1", "M-122,-113H72 M-122,-104H72", 3)
        art.line("red1", [(left, -113 + left // 6 % 2 * 9) for left in range(-120, 73, 6)])
        art.line("dusk4", "M-122,-115H72")
        art.block("night3 dusk1 dusk4", 36, -128, 32, 14)
        art.line("night3", "M41,-123h22 m0,3h-22")
        art.block("night2 night3 dusk2", -66, -102, 24, 9)
        art.rect("gold3", -65, -100, 6, 4)
        art.line("night2", "M-60,-93v18 m12,0v-18")
        art.block("sea1 sea2 sea3", -68, -74, 29, 9)
        art.line("sea1", "".join(f"M{left},-72v6" for left in range(-65, -40, 3)))
        art.glow("red3", 0, -161, 6, strength=.35)


def far_shore(art):
    nature.mountains(art, [(0, 140), (70, 158), (130, 150), (215, 200)], HORIZON, "dusk2", "dusk3")
    nature.mountains(art, [(320, 200), (450, 165), (560, 176), (720, 150)], HORIZON, "dusk2", "dusk3")
    art.shape("dusk1", "M0,200v-14h50v-9l8,-4 8,4 8,-4 8,4v13h60v4h50v3h25v3z")
    for x in (104, 150, 186):
        art.line("dusk1", f"M{x},198v-30l6,-12 5,12v30 M{x - 8},170h24l16,-24 M{x},186h11l-11,-14", 2)


def cargo_ship(art):
    for x in range(372, 590, 20):
        for level in range(art.between(2, 4)):
            colour = art.pick("red1 sea1 night4 clay2 dusk1 clay3 sea2")
            art.rect("night2", x, 197 - level * 8, 20, 8)
            art.rect(colour, x, 197 - level * 8, 19, 7)
            art.rect("dusk4*.5", x, 197 - level * 8, 19, 1)
            art.line("night1*.3", "".join(f"M{x + rib},{199 - level * 8}v5" for rib in range(2, 18, 2)))
    art.block("night2 red1 red2", 640, 150, 14, 55)
    art.block("night4 dusk3 dusk5", 600, 156, 36, 49)
    art.block("night4 dusk3 dusk5", 595, 149, 46, 7)
    art.line("night2", "M598,152h38 M616,148v-16 m-5,5h11")
    for y in range(161, 200, 8):
        for x in range(604, 632, 6):
            art.rect(art.pick("gold4 night3 night3"), x, y, 3, 3)
    art.rect("night1*.4", 350, 232, 340, 9)
    art.outlined(art.bands(196, night3=9, night2=21, red1=7), "M322,196h40l6,9h322v16l-8,11H348q-6,-20 -26,-36")
    art.line("dusk4", "M322,196h40l6,9h322 M340,196v-18")
    art.text("steel4", 412, 220, "ΘΑΛΕΙΑ")
    art.line("steel4", "M349,204v9 m-4,-3l4,3 4,-3")


def container(art, x, y):
    """By the left end of its foot; the doors face the middle of the picture."""
    ramp, name = LINES[(x // 90 + y // 33) % len(LINES)]
    shadow, base, light = ramp.split()
    art.block(ramp, x, y - 32, 100, 32)
    for left in range(x + 4, x + 96, 4):
        art.rect(shadow, left, y - 29, 1, 26)
        art.rect(f"{light}*.4", left + 1, y - 29, 1, 26)
    doors = x + 74 if x < WIDTH / 2 else x
    art.block(f"ink {shadow} {base}", doors, y - 32, 26, 32)
    art.line("ink", f"M{doors + 12},{y - 31}v30")
    art.line("steel4", "".join(f"M{doors + bar},{y - 30}v28 m0,-10h3" for bar in (4, 9, 15, 20)))
    if art.chance(.5):
        art.text("clay5*.6", x + (38 if x < WIDTH / 2 else 64), y - 13, name)
    for left, top in art.scatter(9, x, y - 31, 96, 22):
        art.rect("clay2*.7", left, top, art.between(1, 3), art.between(2, 7))
    art.rect("night2*.28", x, y - 31, 100, 31)


def forklift(art, x, y):
    props.ground_shadow(art, x, y, 34)
    with art.at(x, y):
        art.line("ink", "M-10,-18v-22h18l8,24 M-6,-28l2,8h8 M12,-18l-4,-8", 2)
        art.outlined(art.bands(-22, gold3=2, gold2=9, gold1=6), "M-22,-5v-13l4,-4h10l3,6h12l4,-3h7v14")
        art.block(props.STEEL, 20, -48, 3, 46)
        art.block(props.STEEL, 23, -12, 22, 2)
        art.rect("red3", -6, -44, 4, 3)
        props.crate(art, 35, -13, 20)
        for axle in (-13, 11):
            for paint, radius in (("ink", 7), ("steel2", 5), ("steel4", 2)):
                art.oval(paint, axle, -6, radius)


def yard(art):
    art.fade("night3 night2 night1", (QUAY, 290, 350), step=5)
    art.glow("dusk4", SUN_X, QUAY + 20, 200, 40, .05)
    town.road_wear(art, QUAY + 4)
    for x in range(-200, 900, 70):
        art.line("ink*.25", [(x, QUAY), (360 + (x - 360) * 2.8, HEIGHT)])
    for x in range(0, WIDTH, 12):
        art.shape("gold1", f"M{x},{QUAY}h6l-3,3h-6z")
    for y in (256, 262):
        art.rect("dusk2", 0, y, WIDTH, 1)
        art.rect("ink", 0, y + 1, WIDTH, 1)
    for side in (-1, 1):
        art.line("gold2*.45", [(360 + side * 62, 268), (360 + side * 150, HEIGHT)], 3)
    nature.reflection(art, "dusk4*.35 dusk3*.3", SUN_X, QUAY + 4, 325, 44)
    town.puddle(art, 400, 312, 42, "night4", "dusk3 dusk2")
    for x in (236, 336, 436):
        props.bollard(art, x, 253)
    town.floodlight(art, 176, 270, 150)
    for x, y, levels in ((106, 278, 2), (4, 278, 4), (-98, 278, 3), (530, 280, 2), (632, 280, 3), (40, 312, 1),
                         (600, 318, 2)):
        art.shape("ink*.35", f"M{x},{y}h102l{(x - SUN_X) // 9},12h-102z")
        for level in range(levels):
            container(art, x + art.between(-2, 2), y - level * 33)
    forklift(art, 470, 290)
    props.oil_drum(art, 222, 283, props.YELLOW)
    props.crate(art, 158, 304, 22)
    props.crate(art, 178, 307, 16)
    for x, y in ((272, 296), (250, 318), (560, 326)):
        props.cone(art, x, y)


def main():
    art = Backdrop("Container port", seed=7)
    art.fade("night3 night4 dusk1 dusk2 dusk3 dusk4 dusk5", (0, 44, 82, 112, 138, 162, 186))
    nature.sun(art, SUN_X, 176, 22)
    for x, y, width in ((150, 92, 200), (620, 74, 160)):
        nature.cloud(art, x, y, width, "night3 dusk1 dusk3")
    for x, y, width in ((310, 144, 110), (215, 166, 70)):
        nature.cloud(art, x, y, width, "dusk2 dusk4 dusk5")
    nature.gulls(art, "night2", [(250, 110), (268, 118), (232, 124)])
    far_shore(art)
    art.fade("dusk3 dusk2 dusk1 night4", (HORIZON, 207, 219, 235), step=1)
    nature.ripples(art, "dusk3 dusk2 night4", 500, HORIZON, QUAY)
    nature.reflection(art, "gold4 dusk5 dusk4", SUN_X, HORIZON, QUAY, 34)
    props.fishing_boat(art, 290, 230)
    cargo_ship(art)
    for x in (462, 668):
        gantry_crane(art, x, QUAY)
    yard(art)
    art.subdue()
    art.print()


main()
