"""The car dealership's forecourt at night. A panel hides the middle, so the interest lies at the sides."""

from itertools import cycle

import nature
import props
import town
from canvas import FULL_SCREEN, Canvas

WIDTH, HEIGHT = FULL_SCREEN
GROUND, UPPER_FLOOR = 244, 176
LEFT, RIGHT = 76, 644
PURPLE, SILVER = "night4 dusk2 pink", "steel3 steel5 white"


def showroom_floor(canvas, floor, paints, models):
    top = floor - 58
    canvas.rect(canvas.stripes(top, sea1=10, sea2=34, sea3=8, steel4=6), LEFT, top, RIGHT - LEFT, 58)
    for index, paint in enumerate(paints):
        x = LEFT + 56 + index * 114
        canvas.glow("sea4", x, floor - 22, 54, 28, 0.1)
        for lamp in (x - 24, x + 24):
            canvas.shape("white*.12", f"M{lamp - 2},{top + 2}h4l20,52h-44z")
            canvas.rect("white", lamp - 3, top, 6, 2)
        props.parked_car(canvas, x, floor - 4, paint, next(models), mirrored=index > 2)
        canvas.shape("white*.1", f"M{x - 50},{floor}l36,-58h14l-36,58z M{x - 22},{floor}l36,-58h4l-36,58z")
        canvas.block("night1 steel2 steel4", x + 56, top, 3, 58)
    canvas.block("night1 steel2 steel4", LEFT - 2, top, 3, 58)


def showroom(canvas):
    models = cycle((props.COUPE, props.MUSCLE_CAR, props.HATCHBACK))
    showroom_floor(canvas, UPPER_FLOOR, (props.YELLOW, SILVER, PURPLE, props.GREEN, props.RED), models)
    showroom_floor(canvas, GROUND, (SILVER, props.RED, props.YELLOW, PURPLE, props.GREEN), models)
    canvas.block("night1 steel2 steel3", LEFT - 6, UPPER_FLOOR, RIGHT - LEFT + 14, 9)
    canvas.block("night1 night2 steel3", LEFT - 10, 100, RIGHT - LEFT + 22, 17)
    for y, colour in ((113, "pink"), (UPPER_FLOOR + 4, "sea4")):
        canvas.line(f"{colour}*.25", f"M{LEFT - 4},{y}H{RIGHT + 6}", 5)
        canvas.line(colour, f"M{LEFT - 4},{y}H{RIGHT + 6}")


def balloons(canvas, x, y):
    for across, up, colour in ((-7, 44, "red3"), (6, 48, "sea3"), (0, 38, "gold3")):
        canvas.line("steel4", [(x, y), (x + across, y - up)])
        canvas.oval("ink", x + across, y - up, 6, 7)
        canvas.oval(colour, x + across, y - up, 5, 6)
        canvas.rect("white", x + across - 3, y - up - 3, 2, 2)


def car_on_offer(canvas, x, y, paint, model):
    """A car on a lit turntable, facing the middle."""
    canvas.glow("sea4", x, y + 4, 84, 20, 0.06)
    for colour, drop, radius in (("ink", 5, 61), ("pink", 4, 60), ("steel2", 2, 60), ("steel3", -1, 59)):
        canvas.oval(colour, x, y + drop, radius, 9)
    props.parked_car(canvas, x, y, paint, model, mirrored=x > WIDTH / 2)


def main():
    canvas = Canvas("Car dealership at night", WIDTH, HEIGHT, seed=2)
    canvas.fade("ink night1 night2 night3 night4", (0, 26, 78, 130, 190), step=4)
    nature.stars(canvas, 200, 110)
    nature.moon(canvas, 574, 80, 9)
    for foot, tip in ((150, 60), (570, 680)):
        for spread in (24, 12):
            canvas.shape("sea4*.05", [(foot - 3, 110), (tip - spread, 0), (tip + spread, 0), (foot + 3, 110)])
    town.skyline(canvas, GROUND, 50, 120, "night2 night3", "night4 gold1 gold2")
    canvas.fade("night2 night1", (GROUND, 320), step=6)
    town.road_wear(canvas, GROUND)
    for x in range(-40, WIDTH + 60, 80):
        canvas.line("steel4*.35", [(x, 262), (360 + (x - 360) * 1.35, 340)], 2)
    for x in range(LEFT + 56, RIGHT, 114):
        nature.reflection(canvas, "sea3*.35 sea4*.2", x, GROUND + 10, 345, 60)
    showroom(canvas)
    town.paving(canvas, GROUND + 1, GROUND + 10, "night1", "steel2 steel3")
    nature.palm(canvas, 44, 254, 150, 10)
    nature.palm(canvas, 680, 254, 160, -10)
    for x in (14, 706):
        town.floodlight(canvas, x, 280, 130)
    town.bunting(canvas, (14, 158), (LEFT, 120), 6)
    town.bunting(canvas, (RIGHT, 120), (706, 158), 6)
    for x in range(LEFT, RIGHT, 114):
        town.bunting(canvas, (x, 117), (x + 114, 117), 5)
    for x in (66, 190, 530, 654):
        props.potted_plant(canvas, x, 256)
    car_on_offer(canvas, 130, 308, props.RED, props.WEDGE)
    car_on_offer(canvas, 590, 308, props.YELLOW, props.MUSCLE_CAR)
    for x in (58, 662):
        balloons(canvas, x, 304)
        props.cone(canvas, x, 318)
    canvas.subdue()
    canvas.print()


main()
