"""The small things that stand about outdoors, each placed by the middle of its foot."""

from nature import foliage

RED, BLUE, GREEN = "red1 red2 red3", "sea1 sea2 sea3", "green1 green2 green3"
YELLOW, WOOD, STEEL = "gold1 gold2 gold3", "clay1 clay2 clay3", "steel2 steel3 steel4"


def ground_shadow(canvas, x, y, radius):
    """The shade under a thing that stands at x, y."""
    canvas.oval("ink*.4", x + 2, y, radius, 2 + radius / 16)


def tyre_stack(canvas, x, y, count):
    """A crooked pile of `count` tyres."""
    ground_shadow(canvas, x, y, 14)
    for level in range(count):
        with canvas.at(x + canvas.between(-1, 1), y - level * 6):
            canvas.outlined("steel1", "M-10,-1 v-4 l2,-1 h16 l2,1 v4 l-2,1 h-16")
            canvas.line("steel3", "M-8,-6 h9 M-8,-4v3 m3,-3v3 m3,-3v3")
            canvas.line("ink", "M2,-4v3 m3,-3v3 m3,-3v3")


def oil_drum(canvas, x, y, ramp):
    """A ribbed drum with a hazard label."""
    shadow, _, light = ramp.split()
    ground_shadow(canvas, x, y, 11)
    with canvas.at(x, y):
        canvas.block(ramp, -7, -21, 15, 21)
        canvas.rect(shadow, 4, -20, 4, 20)
        canvas.rect(light, -4, -20, 2, 19)
        canvas.line("ink*.6", "M-8,-19h17 m0,5h-17 m0,8h17")
        canvas.shape("gold4", "M1,-13l3,3 -3,3 -3,-3z")


def crate(canvas, x, y, size):
    """A square, braced wooden crate."""
    left, top = x - size // 2, y - size
    canvas.block("clay2 clay3 clay4", left, top, size, size)
    canvas.rect(canvas.stripes(top, clay2=3, clay1=1), left + 3, top + 3, size - 6, size - 6)
    canvas.line("clay3", [(left + 2, y - 2), (left + size - 2, top + 2)], 2)


def cone(canvas, x, y):
    """A red and white traffic cone."""
    ground_shadow(canvas, x, y, 9)
    with canvas.at(x, y):
        canvas.outlined(canvas.stripes(-16, red3=5, paint4=4, red2=7), "M-7,0v-2h2l4,-14h2l4,14h2v2")
        canvas.shape("ink*.3", "M0,-16h1l4,14h-4z")


def bollard(canvas, x, y):
    """A mooring post with a rope round it."""
    with canvas.at(x, y):
        canvas.outlined("steel1", "M-6,0l2,-2v-6l-3,-1v-2l3,-2h8l3,2v2l-3,1v6l2,2")
        canvas.line("dusk4", "M-6,-11l2,-2h7")
        canvas.line("steel3", "M-3,-8v7")
        canvas.line("clay4", "M-4,-5h8 M-4,-3h8q6,5 14,2")


def potted_plant(canvas, x, y):
    """A shrub in a terracotta jar."""
    ground_shadow(canvas, x, y, 8)
    foliage(canvas, x, y - 20, 7, 7)
    with canvas.at(x, y):
        canvas.outlined("clay3", "M-3,0q-6,-7 -1,-11h-2v-2h12v2h-2q5,4 -1,11")
        canvas.shape("clay2", "M1,0q3,-6 1,-11h2q5,4 -1,11z")
        canvas.line("clay5", "M-5,-13h6 M-4,-8v3")


def cat(canvas, x, y, fur="ink"):
    """A sitting cat with green eyes."""
    with canvas.at(x, y):
        canvas.shape(fur, "M-4,0q-2,-6 2,-9l-1,-2v-5l2,2h3l2,-2v6l-2,2q2,4 1,8z")
        canvas.line(fur, "M-3,-1q-7,0 -5,-8")
        canvas.shape("green4", "M-1,-12h1v1h-1z M2,-12h1v1h-1z")


def fishing_boat(canvas, x, y):
    """A wooden boat with a wheelhouse and a mast, by its waterline."""
    with canvas.at(x, y):
        canvas.rect("night1*.4", -22, 0, 44, 4)
        canvas.line("night1", "M6,-6v-30 L27,-12 M6,-36L-24,-10 M1,-28h11")
        canvas.block("night4 clay5 gold4", -15, -17, 13, 11)
        canvas.shape("sea1", "M-13,-15h4v4h-4z M-7,-15h3v4h-3z M-17,-19h17v2h-17z")
        canvas.outlined("clay5", "M-25,-10q25,7 52,-3q-2,9 -8,13h-38q-5,-3 -6,-10")
        canvas.line("sea2", "M-25,-9q25,7 51,-3", 2)
        canvas.line("red2", "M-20,-1h40", 2)
        canvas.shape("sea3", "M7,-36l7,2 -7,2z")


def ferry(canvas, x, y):
    """A far-off ferry with its cabins lit, by its waterline."""
    with canvas.at(x, y):
        canvas.shapes(
            night4="M-28,-6v-5h4v-4h38l4,4h4l4,5z",
            red1="M-14,-15l-1,-7h7l2,7z",
            night2="M-33,0v-6h58l12,-2 -7,8z M8,-15v-8h1v8z",
        )
        canvas.line("gold3", "".join(f"M{left},-9h2 m0,-4h1" for left in range(-23, 14, 4)))
        canvas.line("dusk5", "M-56,0h14 m3,0h9")


# A parked car's body, its glass, and the top left corners of its head and tail lamps.
COUPE = (
    "M-46,-5 l-2,-7 1,-8 h3 v-3 h-5 v-2 h11 l-1,2 h-2 v3 h4 q14,-10 24,-10 h14 l16,10 q22,2 30,7 l1,8",
    "M-28,-20 q10,-8 16,-8 h12 l12,8z",
    (40, -15),
    (-47, -18),
)
HATCHBACK = (
    "M-42,-5 l-1,-14 7,-13 -3,-2 h42 q5,1 16,13 l19,3 q6,2 6,7 v6",
    "M-35,-21 l5,-10 h32 q4,1 12,10z",
    (37, -16),
    (-43, -18),
)
WEDGE = (
    "M-45,-5 l-3,-9 v-9 l12,2 22,-6 h16 q8,1 20,9 l26,7 v6",
    "M-22,-20 l9,-5 h14 q7,1 15,7z",
    (39, -13),
    (-48, -18),
)
MUSCLE_CAR = (
    "M-44,-5 l-4,-6 v-10 h14 l12,-10 h22 l10,10 h10 l2,-3 h9 v3 l17,2 -2,14",
    "M-26,-21 l6,-8 h19 l8,8z",
    (42, -18),
    (-48, -19),
)


def _alloy_wheel(canvas, x, y):
    for paint, radius in (("ink", 8), ("steel1", 7), ("steel5", 5.4), ("ink", 4.4)):
        canvas.oval(paint, x, y, radius)
    with canvas.at(x, y):
        canvas.rect("red2", -4, -1, 2, 3)
        canvas.shape("paint4", "M-1,-5h2l0,3 4,0 0,2 -3,1 2,3 -2,1 -2,-3 -2,3 -2,-1 2,-3 -3,-1 0,-2 4,0z")
        canvas.rect("steel3", -1, -1, 2, 2)


def parked_car(canvas, x, y, ramp, model=COUPE, mirrored=False):
    """A car from the side, 96 long, facing right."""
    shadow, base, light = ramp.split()
    body, glass, head_lamp, tail_lamp = model
    ground_shadow(canvas, x, y, 50)
    with canvas.at(x, y, mirrored):
        canvas.outlined(canvas.stripes(-34, **{light: 16, base: 7, shadow: 7}), body)
        canvas.shape(canvas.stripes(-31, sea1=7, night1=7), glass)
        canvas.shape("sea3*.7", "M-7,-21l3,-4h3l-3,4z M-2,-21l3,-4h1l-3,4z")
        canvas.line(shadow, "M-12,-25v17 M13,-18v10 M-9,-16h4")
        canvas.line("white*.5", "M-38,-18h60")
        canvas.rect("night1", -18, -7, 36, 2)
        canvas.block(ramp, 7, -21, 4, 2)
        canvas.rect("gold4", *head_lamp, 5, 3)
        canvas.rect("red3", *tail_lamp, 3, 4)
        for axle in (-27, 27):
            canvas.shape(light, f"M{axle - 10},-8a10,10 0 0 1 20,0z")
            canvas.shape("ink", f"M{axle - 9},-5v-3a9,9 0 0 1 18,0v3z")
            _alloy_wheel(canvas, axle, -8)
