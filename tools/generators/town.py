"""Buildings, ground and lights. Things that stand are placed by their foot."""

from itertools import pairwise

from geometry import curve, height_at, mix
from nature import cypress, foliage, reflection


def hill_town(canvas, slope, foot, ramp, size=9):
    """Houses stacked up the hill under the polyline `slope`, in rows from the top down."""
    shadow, base, light = ramp.split()
    for y in range(min(top for _, top in slope) + size, foot + 1, size * 2 // 3):
        x = slope[0][0] + canvas.between(0, size)
        while x < slope[-1][0]:
            width, height = canvas.between(size, size * 1.8), canvas.between(size * 0.7, size * 1.2)
            if y - size > height_at(slope, x + width // 2):
                if canvas.chance(0.15):
                    cypress(canvas, x, y, size * 2, "night1 night2 green1")
                wall = canvas.pick(f"{base} {base} {light}")
                _small_house(canvas, x, y - height, width, height, f"{shadow} {wall} {light}")
            x += width + canvas.between(0, size * 0.7)


def _small_house(canvas, x, top, width, height, ramp):
    shadow, wall, light = ramp.split()
    canvas.rect(shadow, x, top, width, height)
    canvas.rect(wall, x, top, width * 0.68, height)
    if canvas.chance(0.5):
        canvas.shape("red1", f"M{x - 1},{top + 1} l3,-3 h{width - 4} l3,3z")
        canvas.shape("clay3", f"M{x - 1},{top + 1} l3,-3 h{width // 2} l-1,3z")
    else:
        canvas.rect(light, x, top, width * 0.68, 1)
    for left in range(x + 2, x + width - 2, 4):
        glass = canvas.pick("gold3 gold2 night2 night2 night2")
        canvas.rect(glass, left, top + 3, 1 + height // 10, 2 + height // 10)


def skyline(canvas, foot, lowest, highest, tones, lights):
    """A row of apartment blocks across the picture; `tones` are the wall and its lit edge."""
    wall, edge = tones.split()
    x = -5
    while x < canvas.width:
        width, top = canvas.between(18, 38), foot - canvas.between(lowest, highest)
        canvas.rect(wall, x, top, width, foot - top)
        canvas.line(edge, f"M{x},{foot} V{top} h{width - 1}")
        canvas.rect(wall, x + canvas.between(2, width - 10), top - 4, 8, 4)
        canvas.line(wall, f"M{x + canvas.between(3, width - 3)},{top} v-10 m-3,2 h6 m-5,2 h4")
        for y in range(top + 4, foot - 2, 6):
            for left in range(x + 3, x + width - 3, 4):
                canvas.rect(canvas.pick(lights) if canvas.chance(0.22) else f"{edge}*.5", left, y, 2, 3)
        x += width + canvas.between(-3, 4)


def window(canvas, x, y, shutters, lit):
    """A 12x22 window with louvred shutters, by its top left corner."""
    dark, light = shutters.split()
    if lit:
        canvas.glow("gold2", x + 6, y + 11, 22, strength=0.05)
        glass = canvas.stripes(y, gold4=4, gold3=8, gold2=10)
    else:
        glass = canvas.stripes(y, night4=5, night3=7, night2=10)
    canvas.rect("night1", x - 7, y - 1, 26, 24)
    canvas.rect(glass, x, y, 12, 22)
    canvas.shape("clay3*.7", f"M{x},{y}h4q0,9 -4,14z M{x + 12},{y}h-4q0,9 4,14z")
    canvas.line("clay1", f"M{x + 6},{y}v22 M{x},{y + 7}h12")
    for left in (x - 6, x + 13):
        canvas.rect(canvas.stripes(0, **{dark: 1, light: 1}), left, y, 5, 22)
    canvas.rect("clay5*.6", x - 3, y - 4, 18, 2)
    canvas.rect("clay5*.6", x - 3, y + 23, 18, 1)
    canvas.rect("ink*.3", x - 2, y + 24, 18, 2)


def balcony(canvas, x, y, width):
    """An iron balcony with a plant, by the left end of its floor."""
    canvas.rect("ink*.3", x + 2, y + 2, width, 5)
    canvas.block("steel2 steel4 steel5", x, y, width, 3)
    bars = "".join(f"M{left},{y - 12}v12" for left in range(x, x + width, 3))
    canvas.line("ink", f"M{x},{y - 12}h{width} M{x},{y - 9}h{width} {bars}")
    plants = ("green1 green2 red3", "green1 dusk2 pink", "green1 green2 green3")
    foliage(canvas, x + canvas.between(5, width - 5), y - 12, 6, 2, canvas.random.choice(plants))


def plaster(canvas, x, top, width, height, ramp):
    """A weathered wall, with the brick showing through here and there."""
    shadow, base, light = ramp.split()
    canvas.rect("night1", x - 1, top, width + 2, height)
    canvas.rect(base, x, top, width, height)
    for left, y in canvas.scatter(width * height // 260, x, top + 4, width - 14, height - 12):
        stain = canvas.pick(f"{shadow}*.25 {light}*.18")
        canvas.rect(stain, left, y, canvas.between(4, 14), canvas.between(1, 5))
    for left, y in canvas.scatter(width // 28, x + 3, top + 10, width - 22, height - 22):
        for across, down in ((3, 0), (9, 0), (0, 3), (6, 3), (12, 3), (3, 6)):
            canvas.rect(f"{shadow}*.7", left + across, y + down, 5, 2)
    for y in range(top + 4, top + height - 4, 6):
        canvas.rect(f"{light}*.55", x, y, 4 + y // 6 % 2 * 3, 5)
    canvas.rect(f"{shadow}*.6", x + width - 4, top, 4, height)
    canvas.rect(f"{shadow}/50", x, top + height - 14, width, 6)
    canvas.rect(shadow, x, top + height - 8, width, 8)
    canvas.rect("ink*.3", x, top, width, 5)


def tiled_roof(canvas, x, eaves, width):
    """A hipped terracotta roof for a wall that starts at x."""
    canvas.outlined("red1", f"M{x - 4},{eaves} l12,-12 h{width - 16} l12,12")
    for row in range(4):
        for left in range(x - 2 + row * 3, x + width - row * 3, 4):
            canvas.rect(canvas.pick("clay2 clay3 clay3"), left, eaves - 3 - row * 3, 3, 2)
    canvas.rect("dusk4", x + 8, eaves - 12, width - 16, 1)
    canvas.rect("clay4", x - 3, eaves + 1, width + 6, 1)


def town_house(canvas, x, foot, width, floors, ramp, shutters):
    """A neoclassical house with `floors` storeys above a blank ground floor, 52 high."""
    top = foot - 58 - floors * 42
    canvas.block("clay1 clay2 clay3", x + width - 26, top - 20, 7, 12)
    plaster(canvas, x, top, width, foot - top, ramp)
    tiled_roof(canvas, x, top, width)
    bays = width // 34
    for y in range(top + 14, foot - 60, 42):
        canvas.rect("clay5*.35", x, y + 32, width, 2)
        canvas.rect("ink*.25", x, y + 34, width, 2)
        for bay in range(bays):
            left = x + round(width * (bay + 0.5) / bays) - 6
            window(canvas, left, y, shutters, canvas.chance(0.5))
            if canvas.chance(0.45):
                balcony(canvas, left - 9, y + 25, 30)


def chapel(canvas, x, y):
    """A small whitewashed church with a blue dome, seen from afar."""
    with canvas.at(x, y):
        canvas.oval("sea1", 0, -19, 9)
        canvas.oval("sea2", -2, -20, 6.5, 7)
        canvas.line("sea3", "M-6,-21 q1,-4 4,-5")
        canvas.shapes(
            night4="M-14,0v-12h5v-7h18v7h6v12z",
            clay5="M-22,0v-22l4,-4 4,4v10h5v-7h11v7h4v12z",
            night2="M-20,-20h3v5h-3z M-6,-17h2v4h-2z M-1,-17h2v4h-2z M-7,-7h4v7h-4z",
        )
        canvas.line("gold4", "M0,-28v-7 m-2,2h5")


def lighthouse(canvas, x, y, height):
    """A striped tower, `height` high to its gallery, with the lamp lit."""
    foot, neck, top = height // 8 + 2, height // 12 + 1, -height
    with canvas.at(x, y):
        canvas.glow("gold4", 0, top - neck, height * 0.45, strength=0.11)
        stripe = height // 5
        tower = [(-foot, 0), (-neck, top), (neck, top), (foot, 0)]
        canvas.outlined(canvas.stripes(top, clay5=stripe, red2=stripe), tower)
        canvas.shape("night2*.55", [(foot // 3, 0), (neck // 3, top), (neck, top), (foot, 0)])
        for storey in (1, 3, 5):
            canvas.rect("night1", -2, top + storey * stripe - stripe * 2 // 3, 1 + neck // 3, 1 + neck * 0.6)
        canvas.outlined("gold3", f"M{1 - neck},{top} v{-2 * neck} h{2 * neck - 2} v{2 * neck}")
        canvas.oval("white", 0, top - neck - 1, neck / 2)
        cap = [(-neck - 1, top - 2 * neck), (0, top - 3 * neck), (neck + 1, top - 2 * neck)]
        canvas.outlined("red2", cap)
        canvas.rect("ink", -neck - 3, top, 2 * neck + 6, 2)
        canvas.line("ink", f"M{-neck - 3},{top} v{-neck // 2} h{2 * neck + 5} V{top}")


def paving(canvas, top, bottom, joint, stones, size=4):
    """Courses of stones that grow toward the viewer."""
    canvas.rect(joint, 0, top, canvas.width, bottom - top)
    y = top
    while y < bottom:
        depth = min(size + (y - top) // 16, bottom - y)
        x = -canvas.between(0, 12)
        while x < canvas.width:
            width = canvas.between(depth * 2.4, depth * 3.8) + 1
            stone = f"M{x + 1},{y} h{width - 3} l1,1 v{depth - 3} l-1,1 h{3 - width} l-1,-1 v{3 - depth}z"
            canvas.shape(canvas.pick(stones), stone)
            canvas.rect("dusk5*.1", x + 1, y, width * 0.6, 1)
            x += width
        y += depth


def road_wear(canvas, top):
    """Grit, patches and cracks from `top` down."""
    for x, y in canvas.scatter(26, 0, top + 8, canvas.width, canvas.height - top):
        canvas.oval(canvas.pick("ink*.13 steel4*.06"), x, y, canvas.between(14, 60), canvas.between(2, 5))
    for x, y in canvas.scatter((canvas.height - top) * 12, 0, top, canvas.width, canvas.height - top):
        canvas.rect(canvas.pick("ink*.25 steel4*.18"), x, y, canvas.between(1, 2 + (y - top) / 30), 1)
    for x, y in canvas.scatter(9, 0, top + 12, canvas.width, canvas.height - top):
        crack = [(x + step * 5, y + step + canvas.between(-2, 2)) for step in range(canvas.between(4, 8))]
        canvas.line("steel4*.2", [(left, down + 1) for left, down in crack])
        canvas.line("ink*.6", crack)


def puddle(canvas, x, y, radius, colour, glints):
    lobes = [(x, y, radius), (x - radius * 0.6, y + 4, radius * 0.7), (x + radius * 0.6, y - 3, radius * 0.6)]
    for paint, margin in (("ink*.3", 2), (colour, 0)):
        for left, top, size in lobes:
            canvas.oval(paint, left, top, size + margin * 2, size / 7 + margin / 2)
    for left, top in canvas.scatter(radius // 2, x - radius, y - 6, radius * 1.7, 13):
        canvas.rect(canvas.pick(f"night2*.6 {colour}*.6"), left, top, canvas.between(6, 18), 1)
    reflection(canvas, glints, x, y - radius // 8, y + radius // 7, radius * 2 // 3)


def street_lamp(canvas, x, y, height):
    """A cast-iron post with a lantern."""
    with canvas.at(x, y):
        canvas.glow("gold2", 0, 3, height * 0.6, height / 9, 0.07)
        canvas.outlined("steel1", f"M-4,0 v-3 l2,-2 v-12 l1,-2 V{-height} h2 V-19 l1,2 v12 l2,2 v3")
        canvas.line("steel4", f"M-2,-4 v-12 M-1,-20 V{-height}")
    with canvas.at(x, y - height):
        canvas.glow("gold3", 0, -7, 26)
        canvas.outlined("gold3", "M-3,-1 l-2,-10 h10 l-2,10")
        canvas.rect("white", -2, -9, 4, 6)
        canvas.shape("ink", "M-8,-11 l7,-5 v-3 h2 v3 l7,5z M-6,4h12v1h-12z")


def floodlight(canvas, x, y, height):
    """A mast of four lamps, with its beam and the pool of light below."""
    with canvas.at(x, y - height):
        canvas.shape("gold4*.06", f"M-11,0h22L70,{height}H-70z")
        canvas.block("steel1 steel3 steel4", -1, 0, 3, height)
        canvas.glow("gold4", 0, -2, 30, 20, 0.08)
        canvas.block("steel1 steel2 steel4", -14, -6, 29, 7)
        for left in range(-12, 12, 7):
            canvas.rect("gold4", left, -4, 5, 4)
    canvas.glow("gold4", x, y + 4, 80, 13, 0.04)


def string_lights(canvas, start, end, sag):
    """Coloured bulbs on a wire that hangs between two points."""
    wire = _hanging(start, end, sag, 13)
    canvas.line("ink", wire)
    for x, y in wire[1:-1]:
        colour = canvas.pick("gold3 gold3 gold3 dusk4 sea4")
        canvas.oval(f"{colour}*.14", x, y + 3, 5)
        canvas.oval(colour, x, y + 3, 2)
        canvas.rect("white", x - 1, y + 2)


def bunting(canvas, start, end, sag):
    """Pennants on a wire that hangs between two points."""
    wire = _hanging(start, end, sag, 9)
    for index, (left, right) in enumerate(pairwise(wire)):
        tip = (mix(left[0], right[0], 0.5) + canvas.between(-1, 2), left[1] + 9)
        canvas.shape(("red2", "steel5", "sea2", "gold2")[index % 4], [left, right, tip])
    canvas.line("steel3", wire)


def _hanging(start, end, sag, spacing):
    middle = (mix(start[0], end[0], 0.5), mix(start[1], end[1], 0.5) + 2 * sag)
    return curve(start, middle, end, (end[0] - start[0]) // spacing)
