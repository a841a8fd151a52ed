"""The verge below the road: grass, oleander, agaves and stones, darkening toward the dashboard."""

from random import Random

from canvas import TILE_WIDTH, Canvas

HEIGHT = 201


def tuft(canvas, colour, x, y):
    canvas.path(colour, f"M{x} {y}v-2h1v1h1v-3h1v3h1v-2h1v3z")


def oleander(canvas, random, x, y):
    clumps = [(x + dx, y - random.randint(3, 9) + abs(dx) // 3) for dx in (-9, 8, -3, 3, 0)]
    canvas.ellipse("ink", x + 1, y + 2, 16, 3)
    for clump_x, clump_y in clumps:
        canvas.disc("night1", clump_x + 1, clump_y + 1, 6)
        canvas.disc("green1", clump_x, clump_y, 5.5)
        canvas.disc("green2", clump_x - 1, clump_y - 1.5, 4)
    petal, heart = random.choice((("dusk2", "dusk4"), ("dusk2", "pink"), ("gold1", "gold3")))
    for clump_x, clump_y in clumps * 2:
        canvas.rect("green3", clump_x + random.randint(-4, 0), clump_y + random.randint(-5, -1), 2)
        spot = clump_x + random.randint(-4, 3), clump_y + random.randint(-4, 2)
        canvas.rect(petal, *spot, 2, 2)
        canvas.rect(heart, *spot)


def agave(canvas, _random, x, y):
    canvas.ellipse("ink", x + 1, y, 10, 2)
    for reach, rise in ((-12, 6), (12, 5), (-8, 12), (8, 12), (-1, 15)):
        canvas.polygon("green2", x - 3, y, x + reach, y - rise, x + 3, y)
        canvas.line("green3", x - 2, y - 2, x + reach - 1, y - rise)


def stones(canvas, _random, x, y):
    with canvas.at(x, y):
        canvas.ellipse("ink", 2, 0, 12, 2)
        canvas.path("steel2", "M-8 0l1-6l5-3l6 2l3 7zM7 1l1-4h4l2 4z")
        canvas.path("steel3", "M-8-1l1-5l5-3l5 2l-3 4zM7-1l1-2h4l-1 2z")
        canvas.path("steel4", "M-7-6l5-3l3 1l-5 3z")


def plants(canvas, left, right):
    random = Random(left + 1)
    for _ in range((right - left) * 2):
        y = int(random.triangular(4, HEIGHT, 4))
        colour = "green3" if y < 14 else "green2" if y < 90 else "night1"
        tuft(canvas, colour, random.randrange(left, right - 5), y)
    for _ in range((right - left) // 5):
        length = random.randint(8, 40)
        canvas.rect("green1", random.randrange(left, right - length), random.randint(3, 16), length)
        canvas.rect(random.choice(("gold3", "red3", "steel5")), random.randrange(left, right), random.randint(4, 40))
    for base in (22, 44, 80, 125, 170):
        for x in range(left + 24, right, 48):
            plant = random.choice((oleander, oleander, agave, stones))
            plant(canvas, random, x + random.randint(-6, 6), base + random.randint(-4, 6))


def main():
    canvas = Canvas("The verge", TILE_WIDTH, HEIGHT)
    canvas.bands([("green2", 0), ("green1", 16)], HEIGHT)
    canvas.rect("green1", 0, 0, TILE_WIDTH, 2)
    canvas.scatter_on_tile(plants)
    for top in (30, 44, 60):
        with canvas.faded(0.18):
            canvas.rect("night1", 0, top, TILE_WIDTH, HEIGHT - top)
    canvas.print()


main()
