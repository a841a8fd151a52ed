"""The port city behind the race. y 0 is the top of a wide screen, and the road begins at 108."""

from random import Random

from canvas import TILE_END, TILE_MIDDLE, TILE_WIDTH, Canvas

SCREEN_TOP = 75
HORIZON = 78
SHORE = 87
QUAY = 100

# Sunlit wall and shaded wall.
WHITEWASH = [("clay5", "steel4"), ("clay5", "dusk1"), ("steel5", "night4"), ("gold4", "steel4")]
PAINTED = [("dusk4", "dusk1"), ("dusk5", "clay3"), ("dusk3", "night4"), ("clay5", "steel4")]


def mountain(canvas, left, peak, right, top):
    random = Random(peak)
    ridge = [left, HORIZON]
    for x in range(left + 6, right - 3, 6):
        share = (x - left) / (peak - left) if x < peak else (right - x) / (right - peak)
        ridge += [x, HORIZON - (HORIZON - top) * share + random.uniform(-2, 2)]
    canvas.polygon("dusk2", *ridge, right, HORIZON)
    with canvas.at(2, 1):
        canvas.polygon("dusk1", *ridge, right - 2, HORIZON)
    canvas.polygon("night4", peak + 1, top + 3, peak - 3, top + 10, peak + 5, top + 14,
                   peak + 1, HORIZON, right - 8, HORIZON, (peak + right) / 2, (top + HORIZON) / 2 + 4)


def ripples(canvas, left, right):
    random = Random(left)
    for _ in range((right - left) * 2 // 3):
        y = random.randrange(HORIZON + 1, QUAY)
        length = random.randint(3, 5 + (y - HORIZON) // 2)
        colours = ("dusk3", "dusk2", "dusk4") if y < 84 else ("dusk1", "sea2", "night4", "sea2")
        canvas.rect(random.choice(colours), random.randrange(left, right - length), y, length)


def reflections(canvas, left, right, top, colours, count):
    random = Random(left)
    for _ in range(count):
        x = random.randrange(left, right)
        colour = random.choice(colours)
        for y in range(top + random.randint(0, 1), top + random.randint(4, 13), 2):
            canvas.rect(colour, x + random.randint(-2, 1), y, random.randint(1, 4))


def cypress(canvas, x, base, height):
    canvas.ellipse("green1", x, base - height / 2, 2, height / 2 + 1)
    canvas.rect("green2", x - 1, base - height * 0.8, 1, height * 0.5)


def house(canvas, random, x, base, width, height, walls):
    lit, shaded = random.choice(walls)
    top, front = base - height, width - 3
    canvas.rect("night2", x, top, width + 1, height + 2)
    canvas.rect(shaded, x, top, width, height + 1)
    canvas.rect(lit, x, top, front, height)
    if walls is PAINTED or random.random() < 0.35:
        canvas.polygon("clay2", x - 1, top + 1, x + 2, top - 2, x + front, top - 2, x + width + 1, top + 1)
        canvas.polygon("clay3", x - 1, top, x + 2, top - 2, x + front - 1, top - 2, x + front, top)
    else:
        canvas.rect("gold4", x, top, front)
    for y in range(top + 2, base - 2, 4):
        for column in range(x + 1, x + front - 1, 3):
            canvas.rect(random.choice(("night3", "sea2", "night3", "gold2")), column, y, 1, 2)
        if random.random() < 0.6:
            canvas.rect("gold3", x + front + 1, y, 1, 2)


def church(canvas, x, base):
    with canvas.at(x, base):
        canvas.disc("sea1", 0, -14, 7)
        canvas.disc("sea2", -1, -14.5, 6)
        canvas.ellipse("sea3", -3, -17, 2, 2)
        canvas.path("gold4", "M0-26h1v5h-1zM-1-25h3v1h-3z")
        canvas.path("steel4", "M-7-14h14v5h4v9h-18zM-18-19h7v19h-7z")
        canvas.path("gold4", "M-7-14h10v5h3v9h-17v-9h4zM-18-19l3-4l2 4v19h-5z")
        canvas.path("clay5", "M-11-9h17v1h-17zM-18-13h5v1h-5z")
        canvas.path("night3", "M-5-13h1v3h-1zM-2-13h1v3h-1zM1-13h1v3h-1zM-17-18h2v4h-2zM-17-10h2v3h-2z")
        canvas.path("gold2", "M-4 0v-5l2-2l2 2v5zM-9-6h2v3h-2zM2-6h2v3h-2z")


def citadel(canvas, x, base):
    with canvas.at(x, base):
        # The floodlit temple
        canvas.rect("clay2", -15, -19, 30, 11)
        for column in range(-16, 16, 4):
            canvas.rect("gold4", column, -18, 1, 9)
            canvas.rect("dusk5", column + 1, -18, 1, 9)
        canvas.path("gold4", "M-18-18v-3l17-6l17 6v3zM-18-10h34v2h-34z")
        canvas.path("dusk4", "M-11-21l10-4l10 4zM-17-19h33v1h-33z")
        cypress(canvas, 22, -7, 11)
        cypress(canvas, -23, -7, 8)
        # Rock, rampart and towers
        canvas.path("night4", "M-48 20l7-13l5-8h70l5 9l9 12z")
        canvas.path("dusk2", "M-48 20l7-13l5-8h12l-6 6l-1 7l-5-3l-4 10zM-18 0h12l-4 9l-3-4l-5 7zM4 0h10l-5 10z")
        canvas.path("night3", "M-24 4l3 9h-7zM-2 2l5 11h-8zM22 0h12l5 8l9 12h-22l2-9z")
        canvas.rect("clay3", -34, -7, 66, 8)
        canvas.path("clay4", "M-34-7h48v3h-6v2h-14v2h-28z")
        for column in range(-34, 32, 4):
            canvas.rect("dusk5", column, -9, 2, 2)
        canvas.path("clay2", "M-20-3h4v1h-4zM4-2h5v1h-5zM18-5h4v1h-4zM-9 1v-4l2-2l2 2v4z")
        for tower in (-38, 27):
            canvas.path("clay2", f"M{tower} 3v-18h2v2h2v-2h2v2h1v-2h2v18z")
            canvas.path("clay4", f"M{tower} 3v-18h2v2h2v-2h2v18z")
            canvas.rect("dusk5", tower, -15, 1, 17)
            canvas.rect("night2", tower + 3, -9, 1, 3)
        canvas.path("steel5", "M31-25h1v10h-1zM32-23h6v1h-6z")
        canvas.path("sea2", "M32-25h6v2h-6zM32-22h6v1h-6z")


def old_town(canvas):
    random = Random(5)
    canvas.path("night3", f"M146 {SHORE}l6-14l22-13l18-14h84l20 16l20 14l14 11z")
    citadel(canvas, 236, 37)
    terraces = [(54, 186, 282), (61, 174, 294), (68, 162, 304), (75, 152, 314), (SHORE - 1, 147, 322)]
    for base, x, right in terraces:
        waterfront = base == SHORE - 1
        while x < right - 8:
            width = random.choice((9, 9, 12, 12, 15))
            if waterfront:
                house(canvas, random, x, base, width, random.randint(7, 11), PAINTED)
            elif random.random() < 0.2:
                canvas.ellipse("green1", x + 4, base - 2, 6, 4)
                canvas.ellipse(random.choice(("green2", "dusk2")), x + 3, base - 4, 3, 2)
                cypress(canvas, x + 7, base, random.randint(9, 13))
            else:
                house(canvas, random, x, base + random.randint(-2, 1), width, random.randint(5, 8), WHITEWASH)
            x += width + random.randint(0, 2)
        if base == 68:
            church(canvas, 282, 70)
            church(canvas, 214, 71)
    canvas.rect("night2", 145, SHORE - 1, 187, 3)
    for x in range(148, 330, 7):
        canvas.rect("gold3", x, SHORE - 2)
    reflections(canvas, 150, 324, SHORE + 2, ("gold2", "dusk4", "dusk3", "steel4"), 26)


def lighthouse(canvas, x, base):
    with canvas.at(x, base):
        canvas.path("night2", "M-14 2l4-5h62v5z")
        canvas.path("night4", "M-10-3h62v1h-62zM-9-1h4v1h-4zM2-1h5v1h-5zM16 0h5v1h-5z")
        canvas.path("steel4", "M-6-3l2-27h8l2 27zM6-9h10v6h-10z")
        canvas.path("gold4", "M-6-3l2-27h5v27z")
        canvas.path("red1", "M-5-14h10v5h-10zM-4-24h9v5h-9zM-4-37l4-5l4 5zM5-9l2-3h8l2 3z")
        canvas.path("red3", "M-5-14h6v5h-6zM-4-24h5v5h-5zM-4-37l4-5v5z")
        canvas.path("night2", "M-6-31h12v2h-12zM-4-37h8v6h-8zM-2-7h2v4h-2z")
        canvas.path("gold3", "M-3-36h6v4h-6zM10-7h2v2h-2z")
        canvas.path("gold4", "M-2-36h4v4h-4zM-14-35h9v1h-9zM5-35h9v1h-9z")
    reflections(canvas, x - 2, x + 3, base + 2, ("gold4", "dusk4"), 2)


def crane(canvas, x, base, raised):
    with canvas.at(x, base):
        tip = (-17, -52) if raised else (-28, -29)
        canvas.line("night3", *tip, 3, -43, 22, -29)
        canvas.line("red1", 0, -28, 3, -43, 13, -28, 1, -15, 13, -15, 1, -4)
        canvas.path("red1", "M0-28h2v28h-2zM12-28h2v28h-2zM0-30h25v3h-25z")
        canvas.path("red3", "M0-28h1v28h-1zM12-28h1v28h-1zM0-30h25v1h-25z")
        canvas.line("red2", 0, -29, *tip, width=2)
        canvas.rect("night3", 13, -35, 9, 5)
        canvas.path("gold3", "M14-33h2v1h-2zM3-26h3v2h-3zM3-45h1v2h-1z")
        if not raised:
            canvas.path("night2", "M-21-28h1v8h-1zM-16-28h1v8h-1z")
            container(canvas, -23, -20, ("gold2", "gold1"))


def container(canvas, x, y, colours):
    canvas.rect(colours[1], x, y, 10, 4)
    canvas.rect(colours[0], x, y, 10, 1)
    for rib in range(0, 9, 2):
        canvas.rect(colours[0], x + rib, y, 1, 3)


def docks(canvas):
    random = Random(3)
    for x in range(470, 564, 10):
        top = random.randint(56, 72)
        canvas.rect("night3", x, top, 11, SHORE - top)
        canvas.rect("night4", x, top, 3, SHORE - top)
        for _ in range(7):
            canvas.rect("dusk4", x + random.choice((4, 6, 8)), random.randrange(top + 2, 84, 3))
    for x, raised in ((462, False), (506, True), (548, False)):
        crane(canvas, x, SHORE, raised)
    canvas.rect("night2", 440, SHORE - 1, 135, 3)
    # A freighter at the berth
    paints = [("sea3", "sea2"), ("red3", "red1"), ("gold2", "gold1"), ("green3", "green2"), ("steel5", "steel3")]
    for x in range(474, 538, 11):
        for level in range(random.randint(2, 3)):
            container(canvas, x, 81 - 4 * level, random.choice(paints))
    canvas.path("steel4", "M542 85v-17h11v7h6v10z")
    canvas.path("clay5", "M542 85v-14h-2v-4h10v18z")
    canvas.path("night2", "M541 68h8v2h-8zM545 61h1v6h-1zM554 67h4v2h-4z")
    canvas.path("red2", "M554 69h4v6h-4z")
    canvas.path("gold2", "M543 73h5v1h-5zM543 77h5v1h-5zM543 81h5v1h-5z")
    canvas.path("night1", "M458 82h13l3 3h89l-2 9h-94z")
    canvas.path("steel3", "M458 82h13l3 3h89v1h-90l-3-3h-11z")
    canvas.path("red1", "M465 92h96v2h-94z")
    canvas.path("steel5", "M470 87h2v1h-2zM473 87h3v1h-3zM477 87h2v1h-2z")
    reflections(canvas, 470, 560, 95, ("night1", "gold1"), 12)


def sailing_boat(canvas, x, y):
    with canvas.at(x, y):
        canvas.path("gold4", "M-1-4v-15q-6 7-8 15z")
        canvas.path("dusk4", "M1-4v-14l8 14z")
        canvas.path("night2", "M-1-20h1v17h-1zM-10-3h21l-4 3h-15z")
        canvas.path("steel5", "M-10-3h20v1h-20zM-6 1h10v1h-10zM-4 3h5v1h-5z")


def fishing_boat(canvas, x, y):
    with canvas.at(x, y):
        canvas.line("night2", 10, -7, 2, -16, 2, -4)
        canvas.path("clay5", "M-8-10h7v6h-7z")
        canvas.path("gold2", "M-6-8h3v2h-3zM2-17h1v1h-1zM-9-11h9v1h-9z")
        canvas.path("steel5", "M-13-6l8 2h9l9-3l-4 7h-19z")
        canvas.path("sea3", "M-13-6l8 2h9l9-3l-1 2l-8 2h-9l-7-1z")
        canvas.path("red2", "M-10-1h20v1h-20z")


def windmill(canvas, x, base):
    with canvas.at(x, base):
        canvas.path("steel4", "M-5 0l1-12h8l1 12z")
        canvas.path("clay5", "M-5 0l1-12h5v12z")
        canvas.path("clay2", "M-5-12l5-6l5 6zM-1-3h2v3h-2z")
        for angle in range(x, x + 360, 60):
            with canvas.group(f'transform="translate(-2 -12) rotate({angle})"'):
                canvas.path("gold4", "M0-3v-7l4 1z")
                canvas.path("night2", "M-.5 0v-10h1v10z")


def windmill_island(canvas):
    mountain(canvas, 0, 48, 140, 52)
    canvas.path("dusk2", "M22 85l10-7l14-6l26-3l28 3l14 7l14 6z")
    canvas.path("night3", "M24 86l10-7l13-5l25-3l28 2l14 6l16 7z")
    canvas.path("night2", "M21 87l14-4l12 1l9-4l8 4l22-1l10-4l8 4l27 3v1z")
    for x, base in ((52, 74), (74, 71), (96, 74)):
        windmill(canvas, x, base)
    random = Random(2)
    for x, base in ((38, 84), (62, 83), (73, 84), (102, 84)):
        house(canvas, random, x, base, 9, 5, WHITEWASH)
    cypress(canvas, 87, 83, 9)
    reflections(canvas, 36, 112, 88, ("dusk4", "steel4"), 9)
    fishing_boat(canvas, 126, 97)
    sailing_boat(canvas, 12, 93)


def sea_wall(canvas):
    canvas.rect("night2", 0, QUAY, TILE_WIDTH, 10)
    canvas.rect("clay4", 0, QUAY, TILE_WIDTH, 1)
    canvas.rect("clay3", 0, QUAY + 1, TILE_WIDTH, 1)
    for x in range(0, TILE_WIDTH, 12):
        canvas.rect("night4" if x % 36 else "steel3", x, QUAY + 3, 11, 2)
        canvas.rect("night3", x, QUAY + 6, 5, 2)
        canvas.rect("night3", x + 6, QUAY + 6, 6, 2)
    for x in range(32, TILE_WIDTH, TILE_END // 2):
        canvas.path("night1", f"M{x} {QUAY}v-3h-1v-2h6v2h-1v3z")
        canvas.rect("dusk3", x - 1, QUAY - 5, 4, 1)


def harbour(canvas):
    mountain(canvas, 410, 500, TILE_MIDDLE[1] - 2, 44)
    mountain(canvas, 372, 398, 440, 68)
    canvas.rect("dusk4", 0, HORIZON, TILE_WIDTH, 2)
    with canvas.clipped(0, HORIZON + 1, TILE_WIDTH, QUAY - HORIZON):
        canvas.bands([("dusk2", 80), ("dusk1", 85), ("night3", 90), ("sea1", 96)], QUAY)
    canvas.scatter_on_tile(ripples)
    reflections(canvas, 330, 372, HORIZON, ("gold4", "gold3", "dusk5"), 22)
    reflections(canvas, 336, 366, SHORE + 1, ("dusk5", "dusk4"), 9)
    canvas.tile_ends(windmill_island)
    old_town(canvas)
    lighthouse(canvas, 396, SHORE)
    docks(canvas)
    sailing_boat(canvas, 362, 91)
    fishing_boat(canvas, 424, 97)
    fishing_boat(canvas, 268, 97)


def main():
    canvas = Canvas("The port city", TILE_WIDTH, 580)
    with canvas.at(0, SCREEN_TOP):
        with canvas.hazed("dusk1", 0.2, TILE_WIDTH, QUAY):
            harbour(canvas)
        sea_wall(canvas)
    canvas.print()


main()
