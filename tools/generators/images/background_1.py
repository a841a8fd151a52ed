"""The port city behind the race. y 0 is the top of a wide screen, and the road begins at 108."""

import nature
import tile
import town
from canvas import Canvas

HEIGHT, SCREEN_TOP = 580, 75
HORIZON, SHORE, QUAY = 78, 87, 100

# Sunlit wall and shaded wall.
WHITEWASH = [("clay5", "steel4"), ("clay5", "dusk1"), ("steel5", "night4"), ("gold4", "steel4")]
PAINTED = [("dusk4", "dusk1"), ("dusk5", "clay3"), ("dusk3", "night4"), ("clay5", "steel4")]
CYPRESS = "green1 green1 green2"


def ripples(canvas, left, right):
    count = (right - left) // 3
    nature.ripples(canvas, "dusk3 dusk2 dusk4", count // 2, HORIZON, 84, (left, right))
    nature.ripples(canvas, "dusk1 sea2 night4 sea2", count, 83, QUAY, (left, right))


def house(canvas, x, base, width, height, walls):
    """A distant house in one of the `walls`, by the left end of its foot."""
    lit, shaded = canvas.random.choice(walls)
    top, front = base - height, width - 3
    canvas.rect("night2", x, top, width + 1, height + 2)
    canvas.rect(shaded, x, top, width, height + 1)
    canvas.rect(lit, x, top, front, height)
    if walls is PAINTED or canvas.chance(0.35):
        canvas.shape("clay2", f"M{x - 1},{top + 1} l3,-3 H{x + front} l4,3z")
        canvas.shape("clay3", f"M{x - 1},{top} l3,-2 H{x + front - 1} l1,2z")
    else:
        canvas.rect("gold4", x, top, front)
    for y in range(top + 2, base - 2, 4):
        for column in range(x + 1, x + front - 1, 3):
            canvas.rect(canvas.pick("night3 sea2 night3 gold2"), column, y, 1, 2)
        if canvas.chance(0.6):
            canvas.rect("gold3", x + front + 1, y, 1, 2)


def citadel(canvas, x, base):
    """The walled rock that crowns the old town."""
    with canvas.at(x, base):
        # The floodlit temple
        canvas.rect("clay2", -15, -19, 30, 11)
        for column in range(-16, 16, 4):
            canvas.rect("gold4", column, -18, 1, 9)
            canvas.rect("dusk5", column + 1, -18, 1, 9)
        canvas.shape("gold4", "M-18-18v-3l17-6l17 6v3zM-18-10h34v2h-34z")
        canvas.shape("dusk4", "M-11-21l10-4l10 4zM-17-19h33v1h-33z")
        nature.cypress(canvas, 22, -7, 11, CYPRESS)
        nature.cypress(canvas, -23, -7, 8, CYPRESS)
        # Rock, rampart and towers
        canvas.shapes(
            night4="M-48 20l7-13l5-8h70l5 9l9 12z",
            dusk2="M-48 20l7-13l5-8h12l-6 6l-1 7l-5-3l-4 10zM-18 0h12l-4 9l-3-4l-5 7zM4 0h10l-5 10z",
            night3="M-24 4l3 9h-7zM-2 2l5 11h-8zM22 0h12l5 8l9 12h-22l2-9z",
        )
        canvas.rect("clay3", -34, -7, 66, 8)
        canvas.shape("clay4", "M-34-7h48v3h-6v2h-14v2h-28z")
        for column in range(-34, 32, 4):
            canvas.rect("dusk5", column, -9, 2, 2)
        canvas.shape("clay2", "M-20-3h4v1h-4zM4-2h5v1h-5zM18-5h4v1h-4zM-9 1v-4l2-2l2 2v4z")
        for tower in (-38, 27):
            canvas.shape("clay2", f"M{tower} 3v-18h2v2h2v-2h2v2h1v-2h2v18z")
            canvas.shape("clay4", f"M{tower} 3v-18h2v2h2v-2h2v18z")
            canvas.rect("dusk5", tower, -15, 1, 17)
            canvas.rect("night2", tower + 3, -9, 1, 3)
        canvas.shape("steel5", "M31-25h1v10h-1zM32-23h6v1h-6z")
        canvas.shape("sea2", "M32-25h6v2h-6zM32-22h6v1h-6z")


def old_town(canvas):
    """Terraces of houses from the citadel down to the waterfront."""
    canvas.reseed(5)
    canvas.shape("night3", f"M146 {SHORE}l6-14l22-13l18-14h84l20 16l20 14l14 11z")
    citadel(canvas, 236, 37)
    terraces = [(54, 186, 282), (61, 174, 294), (68, 162, 304), (75, 152, 314), (SHORE - 1, 147, 322)]
    for base, x, right in terraces:
        waterfront = base == SHORE - 1
        while x < right - 8:
            width = canvas.random.choice((9, 9, 12, 12, 15))
            if waterfront:
                house(canvas, x, base, width, canvas.between(7, 11), PAINTED)
            elif canvas.chance(0.2):
                canvas.oval("green1", x + 4, base - 2, 6, 4)
                canvas.oval(canvas.pick("green2 dusk2"), x + 3, base - 4, 3, 2)
                nature.cypress(canvas, x + 7, base, canvas.between(9, 13), CYPRESS)
            else:
                house(canvas, x, base + canvas.between(-2, 1), width, canvas.between(5, 8), WHITEWASH)
            x += width + canvas.between(0, 2)
        if base == 68:
            town.chapel(canvas, 286, 70)
            town.chapel(canvas, 208, 71)
    canvas.rect("night2", 145, SHORE - 1, 187, 3)
    for x in range(148, 330, 7):
        canvas.rect("gold3", x, SHORE - 2)
    for x in range(152, 324, 9):
        nature.reflection(canvas, canvas.pick("gold2 dusk4 dusk3 steel4"), x, SHORE + 2, QUAY - 2, 4)


def crane(canvas, x, base, raised):
    """A dock crane, its boom raised or at work."""
    with canvas.at(x, base):
        tip = (-17, -52) if raised else (-28, -29)
        canvas.line("night3", [tip, (3, -43), (22, -29)])
        canvas.line("red1", "M0,-28 3,-43 13,-28 1,-15 13,-15 1,-4")
        canvas.shape("red1", "M0-28h2v28h-2zM12-28h2v28h-2zM0-30h25v3h-25z")
        canvas.shape("red3", "M0-28h1v28h-1zM12-28h1v28h-1zM0-30h25v1h-25z")
        canvas.line("red2", [(0, -29), tip], 2)
        canvas.rect("night3", 13, -35, 9, 5)
        canvas.shape("gold3", "M14-33h2v1h-2zM3-26h3v2h-3zM3-45h1v2h-1z")
        if not raised:
            canvas.shape("night2", "M-21-28h1v8h-1zM-16-28h1v8h-1z")
            container(canvas, -23, -20, "gold2 gold1")


def container(canvas, x, y, colours):
    light, shadow = colours.split()
    canvas.rect(shadow, x, y, 10, 4)
    canvas.rect(light, x, y, 10, 1)
    for rib in range(0, 9, 2):
        canvas.rect(light, x + rib, y, 1, 3)


def docks(canvas):
    canvas.reseed(3)
    for x in range(470, 564, 10):
        top = canvas.between(56, 72)
        canvas.rect("night3", x, top, 11, SHORE - top)
        canvas.rect("night4", x, top, 3, SHORE - top)
        for _ in range(7):
            canvas.rect("dusk4", x + canvas.random.choice((4, 6, 8)), canvas.random.randrange(top + 2, 84, 3))
    for x, raised in ((462, False), (506, True), (548, False)):
        crane(canvas, x, SHORE, raised)
    canvas.rect("night2", 440, SHORE - 1, 135, 3)


def freighter(canvas):
    paints = ("sea3 sea2", "red3 red1", "gold2 gold1", "green3 green2", "steel5 steel3")
    for x in range(474, 538, 11):
        for level in range(canvas.between(2, 3)):
            container(canvas, x, 81 - 4 * level, canvas.random.choice(paints))
    canvas.shapes(
        steel4="M542 85v-17h11v7h6v10z",
        clay5="M542 85v-14h-2v-4h10v18z",
        night2="M541 68h8v2h-8zM545 61h1v6h-1zM554 67h4v2h-4z",
        red2="M554 69h4v6h-4z",
        gold2="M543 73h5v1h-5zM543 77h5v1h-5zM543 81h5v1h-5z",
        night1="M458 82h13l3 3h89l-2 9h-94z",
        steel3="M458 82h13l3 3h89v1h-90l-3-3h-11z",
        red1="M465 92h96v2h-94z",
        steel5="M470 87h2v1h-2zM473 87h3v1h-3zM477 87h2v1h-2z",
    )
    nature.ripples(canvas, "night1 night1 gold1", 30, 94, QUAY, (475, 560))


def small_boats(canvas):
    """A yacht under sail and two fishermen's dinghies."""
    with canvas.at(366, 95):
        canvas.shapes(gold4="M-1-4v-15q-6 7-8 15z", dusk4="M1-4v-14l8 14z")
        canvas.shape("night2", "M-1-20h1v17h-1zM-10-3h21l-4 3h-15z")
        canvas.line("steel5", "M-10-3h20 M-6 1h10 M-4 3h5")
    for x in (268, 430):
        with canvas.at(x, 97):
            canvas.line("night2", "M10,-7 2,-16 2,-4")
            canvas.shapes(
                clay5="M-8-10h7v6h-7z",
                gold2="M-6-8h3v2h-3zM2-17h1v1h-1zM-9-11h9v1h-9z",
                steel5="M-13-6l8 2h9l9-3l-4 7h-19z",
                sea3="M-13-6l8 2h9l9-3l-1 2l-8 2h-9l-7-1z",
            )
            canvas.rect("red2", -10, -1, 20)


def windmill(canvas, x, base):
    """A whitewashed mill; where it stands decides how far its six sails have turned."""
    with canvas.at(x, base):
        canvas.shapes(steel4="M-5 0l1-12h8l1 12z", clay5="M-5 0l1-12h5v12z", clay2="M-5-12l5-6l5 6z")
        canvas.rect("clay2", -1, -3, 2, 3)
        for angle in range(x, x + 360, 60):
            with canvas.group(f'transform="translate(-2 -12) rotate({angle})"'):
                canvas.shape("gold4", "M0-3v-7l4 1z")
                canvas.shape("night2", "M-.5 0v-10h1v10z")


def windmill_island(canvas, x):
    with canvas.at(x, SHORE - 4):
        canvas.shapes(
            dusk2="M-42 0l8-7l12-5l22-3l22 3l12 6l9 6z",
            night3="M-40 1l8-7l11-5l21-3l22 3l12 6l10 6z",
            night2="M-43 2l12-3l9 1l7-3l7 3l16-1l8-3l7 3l22 2v1z",
        )
    for across, base in ((-20, 73), (0, 70), (20, 73)):
        windmill(canvas, x + across, base)
        nature.reflection(canvas, "dusk4 steel4", x + across, SHORE - 1, QUAY - 4, 5)
    for across in (-14, 6):
        house(canvas, x + across, 81, 9, 5, WHITEWASH)


def far_coast(canvas):
    """Low hills with nothing to remember them by, for the tile's ends."""
    nature.mountains(canvas, [(0, HORIZON), (40, 72), (85, 70), (135, HORIZON)], HORIZON, "dusk2", "dusk2")
    for x, y in canvas.scatter(7, 25, HORIZON - 3, 90, 1):
        canvas.rect("dusk5", x, y)


def sea_wall(canvas):
    canvas.rect("night2", 0, QUAY, tile.WIDTH, 10)
    canvas.rect("clay4", 0, QUAY, tile.WIDTH, 1)
    canvas.rect("clay3", 0, QUAY + 1, tile.WIDTH, 1)
    for x in range(0, tile.WIDTH, 12):
        canvas.rect("night4" if x % 36 else "steel3", x, QUAY + 3, 11, 2)
        canvas.rect("night3", x, QUAY + 6, 5, 2)
        canvas.rect("night3", x + 6, QUAY + 6, 6, 2)
    for x in range(32, tile.WIDTH, tile.END // 2):
        canvas.shape("night1", f"M{x} {QUAY}v-3h-1v-2h6v2h-1v3z")
        canvas.rect("dusk3", x - 1, QUAY - 5, 4, 1)


def sea(canvas):
    canvas.rect("dusk4", 0, HORIZON, tile.WIDTH, 2)
    with canvas.clipped(0, HORIZON + 1, tile.WIDTH, QUAY - HORIZON - 1):
        tile.bands(canvas, "dusk2 dusk1 night3 sea1", (80, 85, 90, 96), QUAY)
    tile.cover(canvas, ripples)


def harbour(canvas):
    tile.both_ends(canvas, far_coast)
    peaks = [(410, HORIZON), (460, 58), (500, 44), (530, 56), (570, HORIZON)]
    nature.mountains(canvas, peaks, HORIZON, "dusk1", "dusk2")
    nature.mountains(canvas, [(150, HORIZON), (175, 60), (215, 50)], HORIZON, "dusk1", "dusk2")
    sea(canvas)
    windmill_island(canvas, 398)
    old_town(canvas)
    canvas.block("night2 night2 night4", 326, SHORE - 1, 24, 3)
    town.lighthouse(canvas, 341, SHORE - 2, 35)
    nature.reflection(canvas, "gold4 dusk4", 341, SHORE + 3, QUAY, 6)
    docks(canvas)
    freighter(canvas)
    small_boats(canvas)


def main():
    canvas = Canvas("The port city", tile.WIDTH, HEIGHT)
    with canvas.at(0, SCREEN_TOP):
        with canvas.hazed("dusk1*.2"):
            harbour(canvas)
        sea_wall(canvas)
    canvas.print()


main()
