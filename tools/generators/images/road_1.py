"""The two lanes of the coast road. Its marks are long and level, so that they read as speed."""

import tile
from canvas import Canvas

HEIGHT = 125
ASPHALT_TOP, CENTRE_LINE, ASPHALT_BOTTOM = 17, 59, 117
RUTS = (41, 52, 93, 105)


def streaks(canvas, left, right):
    """Wear, ruts and grit."""

    def scatter(colour, per_hundred, longest, pick_y):
        for _ in range((right - left) * per_hundred // 100):
            length = canvas.between(longest // 4 + 1, longest)
            canvas.rect(colour, canvas.between(left, right - length), pick_y(), length)

    def anywhere():
        return canvas.random.randrange(ASPHALT_TOP + 2, ASPHALT_BOTTOM)

    with canvas.faded(0.3):
        scatter("steel3", 22, 70, anywhere)
        scatter("steel1", 10, 60, anywhere)
        scatter("dusk2", 9, 80, lambda: canvas.random.triangular(ASPHALT_TOP + 2, 50, ASPHALT_TOP + 4))
    with canvas.faded(0.45):
        scatter("steel1", 14, 120, lambda: canvas.random.choice(RUTS) + canvas.random.gauss(0, 1.5))
        scatter("steel3", 130, 2, anywhere)
        scatter("steel1", 90, 2, anywhere)


def kerb(canvas, top):
    half = tile.END // 2
    for x, shades in ((0, ("red3", "red2", "red1")), (half, ("gold4", "steel5", "steel4"))):
        for shade, y, height in zip(shades, (0, 1, 3), (1, 2, 2)):
            canvas.rect(shade, x, top + y, half, height)
    canvas.rect("night1", 0, top + 5, tile.END, 1)


def furniture(canvas):
    """What repeats along the road: flagstones, kerbs, a drain, the lane dash and a cat's eye."""
    for x in range(0, tile.END, 24):
        canvas.rect("steel3", x, 2, 23, 4)
        canvas.shape("steel3", f"M{x} 7h10v5h-10zM{x + 11} 7h13v5h-13z")
        canvas.rect("steel4", x + 1, 2, 9 + x % 7, 1)
        canvas.rect("dusk1", x + 12, 7, 6 + x % 5, 1)
    kerb(canvas, 12)
    kerb(canvas, ASPHALT_BOTTOM)
    canvas.shape("ink", "M100 15h4v2h-4zM105 15h4v2h-4zM110 15h4v2h-4z")
    canvas.rect("steel5", 26, CENTRE_LINE, 92, 3)
    canvas.rect("gold4", 26, CENTRE_LINE, 92, 1)
    canvas.shape("steel3", f"M40 {CENTRE_LINE + 2}h7v1h-7zM88 {CENTRE_LINE + 1}h3v1h-3z")
    canvas.rect("gold2", 132, CENTRE_LINE + 1, 3, 1)


def main():
    canvas = Canvas("The coast road", tile.WIDTH, HEIGHT)
    canvas.rect("steel2", 0, 0, tile.WIDTH, HEIGHT)
    for height in (9, 18, 30):
        canvas.rect("night4*.2", 0, ASPHALT_TOP, tile.WIDTH, height)
    tile.cover(canvas, streaks)
    canvas.rect("night3", 0, 0, tile.WIDTH, 12)
    canvas.rect("night1", 0, 0, tile.WIDTH, 1)
    canvas.rect("night1", 0, HEIGHT - 2, tile.WIDTH, 2)
    canvas.rect("gold1", 0, ASPHALT_TOP + 4, tile.WIDTH, 1)
    canvas.rect("gold1", 0, ASPHALT_BOTTOM - 4, tile.WIDTH, 1)
    for x in range(0, tile.WIDTH, tile.END):
        with canvas.at(x, 0):
            furniture(canvas)
    canvas.print()


main()
