"""The race's sunset sky. y 0 is the top of a wide screen, and the horizon is at 78."""

from random import Random

from canvas import TILE_WIDTH, Canvas

SCREEN_TOP = 100
BANDS = [("night2", -12), ("night3", 3), ("night4", 15), ("dusk1", 27), ("dusk2", 39),
         ("dusk3", 51), ("dusk4", 62), ("dusk5", 73)]

# Top, body, underside and rim: the sun lights the clouds from below.
HIGH = ("night2", "night4", "dusk1", "dusk2")
MIDDLE = ("night4", "dusk1", "dusk3", "dusk4")
LOW = ("dusk1", "dusk2", "dusk4", "dusk5")


def stars(canvas, left, right):
    random = Random(left)
    for _ in range((right - left) // 7):
        x, y = random.randrange(left + 2, right - 2), int(random.triangular(-22, 22, -14))
        if random.random() < 0.12:
            canvas.rect("steel4", x - 1, y, 3, 1)
            canvas.rect("steel4", x, y - 1, 1, 3)
            canvas.rect("white", x, y)
        else:
            canvas.rect(random.choice(("steel4", "steel5", "clay5")), x, y)


def sun(canvas, x, y):
    for radius in (58, 43, 32):
        with canvas.faded(0.14):
            canvas.ellipse("dusk5", x, y, radius * 1.35, radius)
    canvas.disc("dusk5", x, y, 25)
    canvas.disc("gold3", x, y, 23)
    for top, height in ((-23, 22), (0, 3), (5, 2), (9, 1)):
        with canvas.clipped(x - 23, y + top, 46, height):
            canvas.disc("gold4", x, y, 23)


def cloud(canvas, left, base, width, height, colours):
    """A bank of billows on a flat base, trailing off into wisps."""
    random = Random(left + base)
    top, body, underside, rim = colours
    billows = []
    for x in range(12, width - 12, 6):
        swell = 1 - abs(2 * x / width - 1)
        billows.append((left + x, 2 + height * swell * random.uniform(0.45, 1)))
    with canvas.clipped(left, base - 40, width, 40):
        for colour, drop in ((top, 0), (body, 0.3), (underside, 0.72)):
            for x, rise in billows:
                radius = 2 + rise * 0.45
                y = base - rise * (1 - drop) + radius
                canvas.ellipse(colour, x + drop * random.uniform(-6, 6), y, radius * 1.9, radius)
    canvas.rect(underside, left, base - 1, width, 1)
    for row, colour in ((0, rim), (1, rim), (3, underside), (5, underside)):
        length = width * random.uniform(0.5, 0.8) / (1 + row * 0.4)
        canvas.rect(colour, left + random.uniform(0, width - length), base + row, length, 1)


def wisp(canvas, colour, x, y, width):
    canvas.rect(colour, x, y, width, 1)
    canvas.rect(colour, x + width * 0.2, y - 1, width * 0.45, 1)
    canvas.rect(colour, x + width * 0.5, y + 1, width * 0.35, 1)


def far_gulls(canvas):
    for x, y in ((304, 44), (313, 39), (319, 47), (236, 50)):
        canvas.line("night3", x - 3, y - 1, x - 1, y - 1, x, y + 1, x + 1, y - 1, x + 4, y - 2)


def tile_end(canvas):
    cloud(canvas, 6, 12, 96, 12, HIGH)
    cloud(canvas, 44, 42, 98, 13, MIDDLE)
    wisp(canvas, "dusk5", 10, 58, 60)


def main():
    canvas = Canvas("Sunset sky", TILE_WIDTH, 580)
    canvas.rect("night1", 0, 0, TILE_WIDTH, 580)
    with canvas.at(0, SCREEN_TOP):
        canvas.bands(BANDS, 480)
        canvas.scatter_on_tile(stars)
        sun(canvas, 274, 57)
        canvas.tile_ends(tile_end)
        cloud(canvas, 150, -4, 90, 9, HIGH)
        cloud(canvas, 330, 9, 130, 14, HIGH)
        cloud(canvas, 196, 26, 124, 16, MIDDLE)
        cloud(canvas, 424, 34, 146, 19, MIDDLE)
        cloud(canvas, 322, 53, 104, 11, LOW)
        cloud(canvas, 150, 54, 80, 8, LOW)
        wisp(canvas, "dusk3", 238, 52, 44)
        wisp(canvas, "dusk4", 268, 65, 58)
        wisp(canvas, "dusk5", 470, 57, 80)
        far_gulls(canvas)
    canvas.print()


main()
