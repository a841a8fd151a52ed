"""Buildings, ground and lights for the outdoor backgrounds. Things that stand are placed by their foot."""

from backdrop import HEIGHT, WIDTH, curve, height_at, mix
from backdrop_nature import cypress, foliage, reflection


def hill_town(art, slope, foot, ramp, size=9):
    """Houses stacked up the hill under the polyline `slope`, in rows from the top down."""
    shadow, base, light = ramp.split()
    for y in range(min(top for _, top in slope) + size, foot + 1, size * 2 // 3):
        x = slope[0][0] + art.between(0, size)
        while x < slope[-1][0]:
            width, height = art.between(size, size * 1.8), art.between(size * .7, size * 1.2)
            if y - size > height_at(slope, x + width // 2):
                if art.chance(.15):
                    cypress(art, x, y, size * 2, "night1 night2 green1")
                _small_house(art, x, y - height, width, height, (shadow, art.pick(f"{base} {base} {light}"), light))
            x += width + art.between(0, size * .7)


def _small_house(art, x, top, width, height, tones):
    shadow, wall, light = tones
    art.rect(shadow, x, top, width, height)
    art.rect(wall, x, top, width * .68, height)
    if art.chance(.5):
        art.shape("red1", f"M{x - 1},{top + 1} l3,-3 h{width - 4} l3,3z")
        art.shape("clay3", f"M{x - 1},{top + 1} l3,-3 h{width // 2} l-1,3z")
    else:
        art.rect(light, x, top, width * .68, 1)
    for left in range(x + 2, x + width - 2, 4):
        art.rect(art.pick("gold3 gold2 night2 night2 night2"), left, top + 3, 1 + height // 10, 2 + height // 10)


def skyline(art, foot, lowest, highest, tones, lights):
    """A row of apartment blocks across the picture; `tones` are the wall and its lit edge."""
    wall, edge = tones.split()
    x = -5
    while x < WIDTH:
        width, top = art.between(18, 38), foot - art.between(lowest, highest)
        art.rect(wall, x, top, width, foot - top)
        art.line(edge, f"M{x},{foot} V{top} h{width - 1}")
        art.rect(wall, x + art.between(2, width - 10), top - 4, 8, 4)
        art.line(wall, f"M{x + art.between(3, width - 3)},{top} v-10 m-3,2 h6 m-5,2 h4")
        for y in range(top + 4, foot - 2, 6):
            for left in range(x + 3, x + width - 3, 4):
                art.rect(art.pick(lights) if art.chance(.22) else f"{edge}*.5", left, y, 2, 3)
        x += width + art.between(-3, 4)


def window(art, x, y, shutters, lit):
    """A 12x22 window with louvred shutters, by its top left corner."""
    dark, light = shutters.split()
    if lit:
        art.glow("gold2", x + 6, y + 11, 22, strength=.05)
    art.rect("night1", x - 7, y - 1, 26, 24)
    art.rect(art.bands(y, gold4=4, gold3=8, gold2=10) if lit else art.bands(y, night4=5, night3=7, night2=10),
             x, y, 12, 22)
    art.shape("clay3*.7", f"M{x},{y}h4q0,9 -4,14z M{x + 12},{y}h-4q0,9 4,14z")
    art.line("clay1", f"M{x + 6},{y}v22 M{x},{y + 7}h12")
    for left in (x - 6, x + 13):
        art.rect(art.bands(0, **{dark: 1, light: 1}), left, y, 5, 22)
    art.rect("clay5*.6", x - 3, y - 4, 18, 2)
    art.rect("clay5*.6", x - 3, y + 23, 18, 1)
    art.rect("ink*.3", x - 2, y + 24, 18, 2)


def balcony(art, x, y, width):
    art.rect("ink*.3", x + 2, y + 2, width, 5)
    art.block("steel2 steel4 steel5", x, y, width, 3)
    art.line("ink", f"M{x},{y - 12}h{width} M{x},{y - 9}h{width}" +
             "".join(f"M{left},{y - 12}v12" for left in range(x, x + width, 3)))
    foliage(art, x + art.between(5, width - 5), y - 12, 6, 2, art.random.choice(
        ["green1 green2 red3", "green1 dusk2 pink", "green1 green2 green3"]))


def plaster(art, x, top, width, height, ramp):
    """A weathered wall, with the brick showing through here and there."""
    shadow, base, light = ramp.split()
    art.rect("night1", x - 1, top, width + 2, height)
    art.rect(base, x, top, width, height)
    for left, y in art.scatter(width * height // 260, x, top + 4, width - 14, height - 12):
        art.rect(art.pick(f"{shadow}*.25 {light}*.18"), left, y, art.between(4, 14), art.between(1, 5))
    for left, y in art.scatter(width // 28, x + 3, top + 10, width - 22, height - 22):
        for across, down in ((3, 0), (9, 0), (0, 3), (6, 3), (12, 3), (3, 6)):
            art.rect(f"{shadow}*.7", left + across, y + down, 5, 2)
    for y in range(top + 4, top + height - 4, 6):
        art.rect(f"{light}*.55", x, y, 4 + y // 6 % 2 * 3, 5)
    art.rect(f"{shadow}*.6", x + width - 4, top, 4, height)
    art.rect(f"{shadow}/50", x, top + height - 14, width, 6)
    art.rect(shadow, x, top + height - 8, width, 8)
    art.rect("ink*.3", x, top, width, 5)


def tiled_roof(art, x, eaves, width):
    art.outlined("red1", f"M{x - 4},{eaves} l12,-12 h{width - 16} l12,12")
    for row in range(4):
        for left in range(x - 2 + row * 3, x + width - row * 3, 4):
            art.rect(art.pick("clay2 clay3 clay3"), left, eaves - 3 - row * 3, 3, 2)
    art.rect("dusk4", x + 8, eaves - 12, width - 16, 1)
    art.rect("clay4", x - 3, eaves + 1, width + 6, 1)


def town_house(art, x, foot, width, floors, ramp, shutters):
    """A neoclassical house with `floors` storeys above a blank ground floor, 52 high."""
    top = foot - 58 - floors * 42
    art.block("clay1 clay2 clay3", x + width - 26, top - 20, 7, 12)
    plaster(art, x, top, width, foot - top, ramp)
    tiled_roof(art, x, top, width)
    bays = width // 34
    for y in range(top + 14, foot - 60, 42):
        art.rect("clay5*.35", x, y + 32, width, 2)
        art.rect("ink*.25", x, y + 34, width, 2)
        for bay in range(bays):
            left = x + round(width * (bay + .5) / bays) - 6
            window(art, left, y, shutters, art.chance(.5))
            if art.chance(.45):
                balcony(art, left - 9, y + 25, 30)


def chapel(art, x, y):
    """A small whitewashed church with a blue dome, seen from afar."""
    with art.at(x, y):
        art.oval("sea1", 0, -19, 9)
        art.oval("sea2", -2, -20, 6.5, 7)
        art.line("sea3", "M-6,-21 q1,-4 4,-5")
        art.shape("night4", "M-14,0v-12h5v-7h18v7h6v12z")
        art.shape("clay5", "M-22,0v-22l4,-4 4,4v10h5v-7h11v7h4v12z")
        art.shape("night2", "M-20,-20h3v5h-3z M-6,-17h2v4h-2z M-1,-17h2v4h-2z M-7,-7h4v7h-4z")
        art.line("gold4", "M0,-28v-7 m-2,2h5")


def lighthouse(art, x, y, height):
    foot, neck, top = height // 8 + 2, height // 12 + 1, -height
    with art.at(x, y):
        art.glow("gold4", 0, top - neck, height * .45, strength=.11)
        stripe = height // 5
        art.outlined(art.bands(top, clay5=stripe, red2=stripe), [(-foot, 0), (-neck, top), (neck, top), (foot, 0)])
        art.shape("night2*.55", [(foot // 3, 0), (neck // 3, top), (neck, top), (foot, 0)])
        for storey in (1, 3, 5):
            art.rect("night1", -2, top + storey * stripe - stripe * 2 // 3, 1 + neck // 3, 1 + neck * .6)
        art.outlined("gold3", f"M{1 - neck},{top} v{-2 * neck} h{2 * neck - 2} v{2 * neck}")
        art.oval("white", 0, top - neck - 1, neck / 2)
        art.outlined("red2", [(-neck - 1, top - 2 * neck), (0, top - 3 * neck), (neck + 1, top - 2 * neck)])
        art.rect("ink", -neck - 3, top, 2 * neck + 6, 2)
        art.line("ink", f"M{-neck - 3},{top} v{-neck // 2} h{2 * neck + 5} V{top}")


def paving(art, top, bottom, joint, stones, size=4):
    """Courses of stones that grow toward the viewer."""
    art.rect(joint, 0, top, WIDTH, bottom - top)
    y = top
    while y < bottom:
        depth = min(size + (y - top) // 16, bottom - y)
        x = -art.between(0, 12)
        while x < WIDTH:
            width = art.between(depth * 2.4, depth * 3.8) + 1
            art.shape(art.pick(stones), f"M{x + 1},{y} h{width - 3} l1,1 v{depth - 3} l-1,1 h{3 - width} l-1,-1 "
                                        f"v{3 - depth}z")
            art.rect("dusk5*.1", x + 1, y, width * .6, 1)
            x += width
        y += depth


def road_wear(art, top):
    """Grit, patches and cracks from `top` down."""
    for x, y in art.scatter(26, 0, top + 8, WIDTH, HEIGHT - top):
        art.oval(art.pick("ink*.13 steel4*.06"), x, y, art.between(14, 60), art.between(2, 5))
    for x, y in art.scatter((HEIGHT - top) * 12, 0, top, WIDTH, HEIGHT - top):
        art.rect(art.pick("ink*.25 steel4*.18"), x, y, art.between(1, 2 + (y - top) / 30), 1)
    for x, y in art.scatter(9, 0, top + 12, WIDTH, HEIGHT - top):
        crack = [(x + step * 5, y + step + art.between(-2, 2)) for step in range(art.between(4, 8))]
        art.line("steel4*.2", [(left, down + 1) for left, down in crack])
        art.line("ink*.6", crack)


def puddle(art, x, y, radius, colour, glints):
    lobes = [(x, y, radius), (x - radius * .6, y + 4, radius * .7), (x + radius * .6, y - 3, radius * .6)]
    for paint, margin in (("ink*.3", 2), (colour, 0)):
        for left, top, size in lobes:
            art.oval(paint, left, top, size + margin * 2, size / 7 + margin / 2)
    for left, top in art.scatter(radius // 2, x - radius, y - 6, radius * 1.7, 13):
        art.rect(art.pick(f"night2*.6 {colour}*.6"), left, top, art.between(6, 18), 1)
    reflection(art, glints, x, y - radius // 8, y + radius // 7, radius * 2 // 3)


def street_lamp(art, x, y, height):
    """A cast-iron post with a lantern."""
    with art.at(x, y):
        art.glow("gold2", 0, 3, height * .6, height / 9, .07)
        art.outlined("steel1", f"M-4,0 v-3 l2,-2 v-12 l1,-2 V{-height} h2 V-19 l1,2 v12 l2,2 v3")
        art.line("steel4", f"M-2,-4 v-12 M-1,-20 V{-height}")
    with art.at(x, y - height):
        art.glow("gold3", 0, -7, 26)
        art.outlined("gold3", "M-3,-1 l-2,-10 h10 l-2,10")
        art.rect("white", -2, -9, 4, 6)
        art.shape("ink", "M-8,-11 l7,-5 v-3 h2 v3 l7,5z M-6,4h12v1h-12z")


def floodlight(art, x, y, height):
    with art.at(x, y - height):
        art.shape("gold4*.06", f"M-11,0h22L70,{height}H-70z")
        art.block("steel1 steel3 steel4", -1, 0, 3, height)
        art.glow("gold4", 0, -2, 30, 20, .08)
        art.block("steel1 steel2 steel4", -14, -6, 29, 7)
        for left in range(-12, 12, 7):
            art.rect("gold4", left, -4, 5, 4)
    art.glow("gold4", x, y + 4, 80, 13, .04)


def string_lights(art, start, end, sag):
    wire = _hanging(start, end, sag, 13)
    art.line("ink", wire)
    for x, y in wire[1:-1]:
        colour = art.pick("gold3 gold3 gold3 dusk4 sea4")
        art.oval(f"{colour}*.14", x, y + 3, 5)
        art.oval(colour, x, y + 3, 2)
        art.rect("white", x - 1, y + 2, 1, 1)


def bunting(art, start, end, sag):
    wire = _hanging(start, end, sag, 9)
    for index, (left, right) in enumerate(zip(wire, wire[1:])):
        tip = (mix(left[0], right[0], .5) + art.between(-1, 2), left[1] + 9)
        art.shape(("red2", "steel5", "sea2", "gold2")[index % 4], [left, right, tip])
    art.line("steel3", wire)


def _hanging(start, end, sag, spacing):
    middle = (mix(start[0], end[0], .5), mix(start[1], end[1], .5) + 2 * sag)
    return curve(start, middle, end, (end[0] - start[0]) // spacing)


def neon_sign(art, x, y, words, colour, size=8):
    """A lit board centred on x, with its top at y."""
    half, height = len(words) * size // 2 + 6, size + 9
    art.glow(colour, x, y + height // 2, half + 24, height + 8, .06)
    art.block("ink night1 night2", x - half, y, 2 * half, height)
    art.line(colour, f"M{x - half + 1},{y + 1} h{2 * half - 3} v{height - 3} h{3 - 2 * half}z")
    art.text(f"{colour}*.3", x + 1, y + size + 6, words, size)
    art.text(colour, x + 1, y + size + 5, words, size)
