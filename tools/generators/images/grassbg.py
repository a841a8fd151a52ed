"""The verge below the road: grass, oleander, agaves and stones, darkening toward the dashboard."""

import tile
from canvas import Canvas

HEIGHT = 201


def tuft(canvas, colour, x, y):
    canvas.shape(colour, f"M{x} {y}v-2h1v1h1v-3h1v3h1v-2h1v3z")


def oleander(canvas, x, y):
    clumps = [(x + dx, y - canvas.between(3, 9) + abs(dx) // 3) for dx in (-9, 8, -3, 3, 0)]
    canvas.oval("ink", x + 1, y + 2, 16, 3)
    for clump_x, clump_y in clumps:
        canvas.oval("night1", clump_x + 1, clump_y + 1, 6)
        canvas.oval("green1", clump_x, clump_y, 5.5)
        canvas.oval("green2", clump_x - 1, clump_y - 2, 4)
    petal, heart = canvas.random.choice((("dusk2", "dusk4"), ("dusk2", "pink"), ("gold1", "gold3")))
    for clump_x, clump_y in clumps * 2:
        canvas.rect("green3", clump_x + canvas.between(-4, 0), clump_y + canvas.between(-5, -1), 2)
        spot = clump_x + canvas.between(-4, 3), clump_y + canvas.between(-4, 2)
        canvas.rect(petal, *spot, 2, 2)
        canvas.rect(heart, *spot)


def agave(canvas, x, y):
    canvas.oval("ink", x + 1, y, 10, 2)
    for reach, rise in ((-12, 6), (12, 5), (-8, 12), (8, 12), (-1, 15)):
        canvas.shape("green2", [(x - 3, y), (x + reach, y - rise), (x + 3, y)])
        canvas.line("green3", [(x - 2, y - 2), (x + reach - 1, y - rise)])


def stones(canvas, x, y):
    with canvas.at(x, y):
        canvas.oval("ink", 2, 0, 12, 2)
        canvas.shapes(
            steel2="M-8 0l1-6l5-3l6 2l3 7zM7 1l1-4h4l2 4z",
            steel3="M-8-1l1-5l5-3l5 2l-3 4zM7-1l1-2h4l-1 2z",
            steel4="M-7-6l5-3l3 1l-5 3z",
        )


def plants(canvas, left, right):
    """Grass and flowers, then rows of shrubs and stones."""
    for _ in range((right - left) * 2):
        y = int(canvas.random.triangular(4, HEIGHT, 4))
        colour = "green3" if y < 14 else "green2" if y < 90 else "night1"
        tuft(canvas, colour, canvas.random.randrange(left, right - 5), y)
    for _ in range((right - left) // 5):
        length = canvas.between(8, 40)
        canvas.rect("green1", canvas.between(left, right - length), canvas.between(3, 16), length)
        flower = canvas.pick("gold3 red3 steel5")
        canvas.rect(flower, canvas.between(left, right), canvas.between(4, 40))
    for base in (22, 44, 80, 125, 170):
        for x in range(left + 24, right, 48):
            plant = canvas.random.choice((oleander, oleander, agave, stones))
            plant(canvas, x + canvas.between(-6, 6), base + canvas.between(-4, 6))


def main():
    canvas = Canvas("The verge", tile.WIDTH, HEIGHT)
    tile.bands(canvas, "green2 green1", (0, 16), HEIGHT)
    canvas.rect("green1", 0, 0, tile.WIDTH, 2)
    tile.cover(canvas, plants)
    for top in (30, 44, 60):
        canvas.rect("night1*.18", 0, top, tile.WIDTH, HEIGHT - top)
    canvas.print()


main()
