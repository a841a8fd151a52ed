"""The old town's square at dusk: a taverna, a church and strings of lights."""

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas

WIDTH, HEIGHT = FULL_SCREEN
GROUND = 262

# Left edge, width, upper floors, walls and shutters.
HOUSES = [
    (-8, 74, 2, "night2 night3 night4", "red1 red2"),
    (176, 84, 1, "red1 dusk1 dusk3", "green1 green2"),
    (68, 108, 3, "clay1 clay2 clay4", "sea1 sea2"),
    (490, 76, 2, "clay2 clay3 clay4", "green1 green2"),
    (650, 76, 2, "clay1 clay2 clay3", "sea1 sea2"),
    (568, 84, 3, "night2 night4 dusk2", "sea1 sea2"),
]


def arch(x, y, width, height):
    """Path data of a round-headed opening, by the middle of its foot."""
    radius = width // 2
    return f"M{x - radius},{y} v{radius - height} a{radius},{radius} 0 0 1 {width},0 V{y}z"


def church(canvas):
    canvas.outlined("sea1", arch(384, 160, 56, 28))
    canvas.shape("sea2", "M357,160q0,-25 26,-27q12,8 11,27z")
    canvas.line("sea3", "M362,153q3,-13 15,-16 M372,159q0,-14 8,-22")
    canvas.line("gold3", "M384,132v-14 m-5,5h10", 2)
    for x, top, width in ((356, 160, 56), (330, 192, 104), (298, 132, 32)):
        town.plaster(canvas, x, top, width, GROUND - 12 - top, "night4 steel4 steel5")
        canvas.block("steel3 steel5 paint4", x - 2, top, width + 4, 3)
    canvas.outlined("sea2", arch(314, 131, 26, 14))
    canvas.line("gold3", "M314,117v-9 m-3,3h7")
    canvas.shape("night1", arch(314, 168, 16, 26))
    canvas.shape("gold2", "M308,162l2,-3q0,-9 4,-9t4,9l2,3z")
    canvas.oval("night2", 314, 186, 8)
    canvas.oval("gold4", 314, 186, 7)
    canvas.line("ink", "M314,181v5l3,2")
    for x, y in ((367, 186), (384, 186), (401, 186), (348, 230), (418, 230)):
        canvas.outlined("gold2", arch(x, y, 8, 16))
        canvas.line("clay2", f"M{x},{y}v-15 m-4,7h8")
    canvas.shape("steel5", arch(383, 250, 34, 46))
    canvas.outlined("clay2", arch(383, 250, 24, 40))
    canvas.line("clay1", "M383,211v39 M375,224h5v9h-5z M386,224h5v9h-5z M375,237h5v9h-5z M386,237h5v9h-5z")
    for step in range(3):
        canvas.block("night3 night4 steel4", 358 - step * 5, 250 + step * 4, 50 + step * 10, 3)


def shop_front(canvas, x, width, name, colour):
    """Lit arches with shelves of bottles, under a striped awning and a sign."""
    canvas.glow("gold2", x + width // 2, GROUND + 6, width, 36, 0.07)
    for middle in range(x + 18, x + width - 8, 32):
        canvas.outlined(canvas.stripes(218, gold3=14, gold2=16, gold1=14), arch(middle, GROUND - 1, 24, 42))
        for shelf in (238, 250):
            canvas.rect("clay2", middle - 12, shelf, 24, 2)
            for left in range(middle - 10, middle + 10, 4):
                canvas.shape(canvas.pick("green2 red1 clay2 gold4"), f"M{left},{shelf}v-5h1v-2h1v2h1v5z")
    canvas.rect("ink*.35", x, 222, width, 5)
    for index, left in enumerate(range(x - 2, x + width, 8)):
        cloth = "clay5" if index % 2 else colour
        canvas.shape(cloth, f"M{left + 3},208h8l-3,11v3q-4,4 -8,0v-3z")
        canvas.shape("night2*.35", f"M{left},219h8v3q-4,4 -8,0z")
    canvas.block("night1 night2 night4", x + width // 2 - len(name) * 4 - 6, 196, len(name) * 8 + 11, 13)
    canvas.text("clay4", x + width // 2, 207, name)


def table_for_two(canvas, x, y):
    props.ground_shadow(canvas, x, y, 30)
    for mirrored in (False, True):
        with canvas.at(x, y, mirrored):
            chair = "M-26,-27V0 M-26,-12h10V0 M-26,-5h10"
            canvas.line("ink", chair, 4)
            canvas.line("sea2", chair + " M-9,-14V0", 2)
            canvas.rect("gold2", -25, -14, 10, 2)
    with canvas.at(x, y):
        canvas.outlined("clay5", "M-12,-21h24l2,9h-28")
        canvas.line("red2*.6", "M-9,-21v9 m6,0v-9 m6,0v9 m6,0v-9 M-13,-18h26 m0,4h-26", 2)
        canvas.shape("green3", "M-7,-22v-6h1v-3h1v3h1v6z")
        canvas.glow("gold3", 4, -26, 12)
        canvas.rect("gold4", 3, -26, 2, 4)


def fountain(canvas, x, y):
    stone = "night3 steel3 steel4"
    props.ground_shadow(canvas, x, y, 52)
    with canvas.at(x, y):
        canvas.oval("ink", 0, -16, 45, 8)
        canvas.oval("steel4", 0, -16, 44, 7)
        canvas.oval("sea2", 0, -16, 39, 5)
        canvas.block(stone, -4, -42, 8, 26)
        canvas.block(stone, -2, -58, 4, 14)
        paint = canvas.stripes(-46, steel5=2, steel4=3, steel3=6)
        canvas.outlined(paint, "M-20,-46h40q-4,9 -20,10q-16,-1 -20,-10")
        canvas.outlined("steel3", "M-44,-15q44,13 88,0v13q-44,13 -88,0")
        canvas.line("steel5", "M-44,-15q44,13 88,0", 2)
        canvas.line("night3", "M-33,-10v10 M-14,-7v10 M10,-7v10 M30,-10v10")
    for mirrored in (False, True):
        with canvas.at(x, y, mirrored):
            canvas.line("sea3", "M0,-58q6,-22 13,11 M20,-45q7,4 8,28")
            canvas.line("sea4", "M0,-58q3,-18 8,0 M18,-44q4,8 4,26 m-3,2h12")


def scooter(canvas, x, y):
    props.ground_shadow(canvas, x, y, 25)
    with canvas.at(x, y):
        for axle in (-14, 17):
            canvas.oval("ink", axle, -6, 6)
            canvas.oval("steel4", axle, -6, 2.5)
        canvas.outlined(
            canvas.stripes(-29, sea4=13, sea3=8, sea2=4),
            "M-23,-6q0,-13 10,-13h11v10h8q5,-4 3,-20h4l3,15q7,1 8,6h-11l-4,3h-14",
        )
        canvas.block(props.WOOD, -17, -23, 17, 3)
        canvas.line("ink", "M4,-31h8 m-3,0l-2,-5", 2)
        canvas.oval("gold4", 14, -29, 2)


def main():
    canvas = Canvas("Old-town square", WIDTH, HEIGHT, seed=12)
    canvas.fade("night1 night2 night3 night4 dusk1 dusk2 dusk3", (0, 30, 70, 104, 132, 156, 180))
    nature.stars(canvas, 130, 95)
    nature.cloud(canvas, 440, 116, 120, "night3 dusk1 dusk2")
    slope = [(180, 150), (250, 160), (400, 190), (470, 168), (560, 150)]
    canvas.shape("night2", slope + [(560, GROUND), (180, GROUND)])
    town.hill_town(canvas, slope, GROUND, "night2 night3 night4", 12)
    town.paving(canvas, GROUND - 12, HEIGHT, "night1", "night2 night2 night3")
    for x, height in ((284, 104), (448, 112), (466, 84)):
        nature.cypress(canvas, x, GROUND - 10, height)
    church(canvas)
    for x, width, floors, ramp, shutters in HOUSES:
        town.town_house(canvas, x, GROUND, width, floors, ramp, shutters)
    shop_front(canvas, 0, 64, "ΨΩΜΙ", "green2")
    shop_front(canvas, 82, 164, "ΤΑΒΕΡΝΑ Ο ΜΩΛΟΣ", "red2")
    shop_front(canvas, 504, 132, "ΚΑΦΕΝΕΙΟ", "sea2")
    town.window(canvas, 682, 220, "sea1 sea2", lit=True)
    blossoms = ((250, 168, 16), (258, 190, 9), (256, 208, 5), (496, 190, 13), (490, 210, 6), (70, 204, 10))
    for x, y, radius in blossoms:
        nature.foliage(canvas, x, y, radius, radius * 0.8, "red1 dusk2 pink")
    wires = (((176, 108), (490, 134), 34), ((176, 92), (568, 90), 18), ((258, 176), (490, 186), 22))
    for start, end, sag in wires:
        town.string_lights(canvas, start, end, sag)
    for x in (72, 256, 494, 650):
        props.potted_plant(canvas, x, GROUND + 5)
    for x, y in ((124, 282), (204, 280), (584, 281), (84, 314), (168, 312), (626, 312)):
        table_for_two(canvas, x, y)
    canvas.glow("sea3", 360, 306, 90, 22, 0.05)
    fountain(canvas, 360, 306)
    town.street_lamp(canvas, 270, 288, 76)
    town.street_lamp(canvas, 462, 288, 76)
    scooter(canvas, 520, 308)
    props.cat(canvas, 218, 316, "gold2")
    canvas.subdue()
    canvas.print()


main()
