"""The two lanes of the coast road. Its marks are long and level, so that they read as speed."""

from itertools import cycle

import tile
from canvas import Canvas

HEIGHT = 125
ASPHALT_TOP, CENTRE_LINE, ASPHALT_BOTTOM = 17, 59, 117
KERBS = (12, ASPHALT_BOTTOM)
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
        scatter("steel4", 14, 90, anywhere)
        scatter("steel2", 26, 80, anywhere)
        scatter("dusk3", 12, 100, lambda: canvas.random.triangular(ASPHALT_TOP + 2, 75, ASPHALT_TOP + 4))
        scatter("dusk5", 3, 60, lambda: canvas.random.triangular(ASPHALT_TOP + 2, 45, ASPHALT_TOP + 4))
    with canvas.faded(0.35):
        scatter("steel1", 16, 140, lambda: canvas.random.choice(RUTS) + canvas.random.gauss(0, 1.5))
        scatter("steel4", 110, 3, anywhere)
        scatter("steel1", 90, 3, anywhere)


def rubber(canvas):
    """Pairs of black marks that earlier racers left, thinning out as the tyres found grip."""
    for left, y, length in ((160, 51, 190), (330, 103, 230), (420, 47, 140), (150, 98, 120)):
        for x, top in ((left, y), (left + 8, y - 9)):
            for share in (1, 0.7, 0.4):
                canvas.shape("ink*.14", [(x, top), (x + length * share, top + 1), (x + 6, top + 4)])


def repairs(canvas):
    """Tar poured into long cracks, with the sky in its gloss."""
    for left, y, length in ((176, 76, 110), (380, 29, 130), (452, 82, 100)):
        crack = [(x, y + canvas.between(-2, 2)) for x in range(left, left + length, 11)]
        canvas.line("dusk3*.3", [(x, top + 1) for x, top in crack[2:-2]])
        canvas.line("night2*.7", crack)


def kerb(canvas, top, shades):
    for shade, y, height in zip(shades.split(), (0, 1, 3), (1, 2, 2)):
        canvas.rect(shade, 0, top + y, tile.END, height)
    canvas.rect("night1", 0, top + 5, tile.END, 1)
    for x in range(0, tile.END, 36):
        canvas.rect("night1*.3", x, top, 1, 5)


def flagstones(canvas):
    for x in range(0, tile.END, 24):
        canvas.rect("steel3", x, 2, 23, 4)
        canvas.shape("steel3", f"M{x} 7h10v5h-10zM{x + 11} 7h13v5h-13z")
        canvas.rect("steel4", x + 1, 2, 9 + x % 7, 1)
        canvas.rect("dusk1", x + 12, 7, 6 + x % 5, 1)


def red_stretch(canvas):
    """Red kerbs, and the dash between the lanes."""
    for top in KERBS:
        kerb(canvas, top, "red3 red2 red1")
    canvas.rect("steel5", 4, CENTRE_LINE, 136, 3)
    canvas.rect("gold4", 4, CENTRE_LINE, 136, 1)
    canvas.shape("steel3", f"M40 {CENTRE_LINE + 2}h7v1h-7zM88 {CENTRE_LINE + 1}h3v1h-3z")


def white_stretch(canvas):
    """White kerbs, a drain and a cat's eye."""
    for top in KERBS:
        kerb(canvas, top, "gold4 steel5 steel4")
    canvas.shape("ink", "M84 15h4v2h-4zM89 15h4v2h-4zM94 15h4v2h-4z")
    canvas.block("gold1 gold2 gold4", 70, CENTRE_LINE, 5, 2)


def main():
    canvas = Canvas("The coast road", tile.WIDTH, HEIGHT)
    canvas.rect("steel3", 0, 0, tile.WIDTH, HEIGHT)  # pale enough for tyres and shadows to show
    canvas.rect("night3*.3", 0, 0, tile.WIDTH, HEIGHT)
    for depth in (7, 15, 26, 42):
        canvas.rect("dusk2*.07", 0, ASPHALT_TOP, tile.WIDTH, depth)
        canvas.rect("night2*.08", 0, ASPHALT_BOTTOM - depth, tile.WIDTH, depth)
    tile.cover(canvas, streaks)
    rubber(canvas)
    repairs(canvas)
    canvas.rect("night3", 0, 0, tile.WIDTH, 12)
    canvas.rect("night1", 0, 0, tile.WIDTH, 1)
    canvas.rect("night1", 0, HEIGHT - 2, tile.WIDTH, 2)
    canvas.rect("gold2*.7", 0, ASPHALT_TOP + 4, tile.WIDTH, 1)
    canvas.rect("gold2*.7", 0, ASPHALT_BOTTOM - 4, tile.WIDTH, 1)
    # The longest pattern that fits the tile: it seems to run backward only above 288 units a frame.
    for x, stretch in zip(range(0, tile.WIDTH, tile.END), cycle((red_stretch, white_stretch))):
        with canvas.at(x, 0):
            flagstones(canvas)
            stretch(canvas)
    canvas.print()


main()
