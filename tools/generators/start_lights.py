"""The start-light gantry, drawn once for each step of the countdown."""

from canvas import Canvas

LAMP_Y = 49

# A lamp's x, then its colours from the unlit glass to the filament.
LAMPS = {
    "red": (50, "red1", "red2", "red3", "dusk4"),
    "yellow": (98, "clay2", "gold2", "gold3", "gold4"),
    "green": (146, "green2", "green3", "green4", "white"),
}


def _hanger(canvas, x):
    canvas.rect("ink", x, 0, 3, 14)
    canvas.rect("ink", x + 10, 0, 3, 14)
    canvas.line("ink", [(x + 1, 0), (x + 11, 6), (x + 1, 12)], 2)
    canvas.rect("steel5", x + 1, 0, 1, 14)
    canvas.rect("steel4", x + 11, 0, 1, 14)
    canvas.rect("ink", x + 3, 18, 7, 7)
    canvas.rect("steel4", x + 4, 18, 2, 7)
    canvas.rect("steel2", x + 6, 18, 3, 7)


def _truss(canvas):
    zigzag = [(14 + step * 8, 9 + step % 2 * 8) for step in range(22)]
    canvas.line("ink", zigzag, 3)
    canvas.line("steel4", zigzag)
    for y in (6, 16):
        canvas.rect("ink", 10, y, 176, 4)
        canvas.rect("steel5", 11, y + 1, 174, 1)
        canvas.rect("steel3", 11, y + 2, 174, 1)
    for x in (8, 182):
        canvas.rect("ink", x, 5, 6, 16)
        canvas.rect("gold1", x + 1, 6, 4, 14)
        canvas.rect("gold3", x + 1, 6, 2, 13)


def _housing(canvas):
    canvas.shapes(
        ink="M23 23h150l4 4v51l-4 4h-150l-4-4v-51z",
        steel2="M23 24h150l3 3v51l-3 3h-150l-3-3v-51z",
        steel4="M23 24h150l2 2h-151l-2 2v51l-2-1v-51z",
    )
    canvas.rect("night1", 24, 27, 149, 45)
    canvas.rect("ink", 23, 73, 150, 6)
    for square in range(50):
        canvas.rect("steel5" if square % 2 else "white", 23 + square * 3, 73 + square % 2 * 3, 3, 3)
    for x in (26, 73, 121, 169):
        for y in (29, 68):
            canvas.rect("steel3", x, y, 2, 2)
            canvas.rect("steel5", x, y)


def _dark_lamp(canvas, x, glass):
    canvas.oval("steel4", x, LAMP_Y, 21)
    canvas.oval("steel2", x + 1, LAMP_Y + 1, 20)
    canvas.oval("ink", x, LAMP_Y, 18)
    canvas.oval(glass, x, LAMP_Y, 16)
    with canvas.faded(0.55):
        canvas.oval("ink", x, LAMP_Y - 2, 16)
        for y in range(-12, 13, 4):
            canvas.rect("ink", x - 13, LAMP_Y + y, 26, 1)
    canvas.line("steel4", f"M{x - 12},{LAMP_Y - 5} l3,-5 5,-3")


def _lit_lamp(canvas, x, rim, light, filament):
    for radius in (44, 36, 29, 23):
        canvas.oval(f"{rim}*.22", x, LAMP_Y, radius)
    canvas.oval(rim, x, LAMP_Y, 19)
    canvas.oval(light, x, LAMP_Y, 16)
    for dx in range(-12, 13, 4):
        for dy in range(-12, 13, 4):
            if dx * dx + dy * dy < 200:
                canvas.rect(filament, x + dx - 1, LAMP_Y + dy - 1, 2, 2)
    canvas.oval(filament, x, LAMP_Y, 7)
    canvas.oval("white", x, LAMP_Y, 4)
    canvas.line("white", f"M{x - 13},{LAMP_Y - 5} l3,-6 6,-3", 2)


def print_gantry(lit=None):
    """Prints the gantry with the lamp of that name lit, or with all three dark."""
    canvas = Canvas(f"Start lights: {lit or 'off'}", 192, 123)
    for x in (44, 139):
        _hanger(canvas, x)
    _truss(canvas)
    _housing(canvas)
    for x, glass, *_ in LAMPS.values():
        _dark_lamp(canvas, x, glass)
    if lit:
        x, _, *colours = LAMPS[lit]
        _lit_lamp(canvas, x, *colours)
    canvas.print()
