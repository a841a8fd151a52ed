"""Tyre smoke at the launch. The race mirrors the frames, so the smoke rolls away to the right."""

from math import cos, exp, sin, tau
from random import Random

from canvas import Canvas

FRAMES, COLUMNS = 21, 5
WIDTH, HEIGHT = 184, 144
GROUND = 41  # below a frame's centre: where the rear tyre meets the road
PUFFS = 44
LAST_BIRTH = 10  # in frames

# Colour, shift toward the light (a share of the radius) and size, from shade to highlight.
SHADES = [("steel4", 0, 1), ("steel5", 0.13, 0.86), ("paint4", 0.3, 0.62), ("white", 0.48, 0.3)]


def puff_at(number, frame):
    """The puff's x, y and radius in that frame, or None before its birth and after its end."""
    random = Random(number)
    age = frame + 1 - (number / PUFFS * (LAST_BIRTH + 1) - 0.8)
    life = random.uniform(9, 13.5)
    if not 0 < age < life:
        return None
    spent = age / life
    radius = (3 + random.uniform(8, 14) * (1 - exp(-age / 3))) * min(1, (1 - spent) * 2.6)
    x = random.uniform(38, 80) * (1 - exp(-age / 3.6))
    y = GROUND - radius * 0.7 - random.uniform(0, 1) ** 1.5 * 52 * spent
    return x, y, radius


def puff(canvas, number, x, y, radius):
    """A ball of five lobes that turns as it rolls away."""
    lobes = [(x, y, radius * 0.8)]
    for lobe in range(5):
        angle = number + x * 0.05 + lobe * tau / 5
        lobes.append((x + cos(angle) * radius * 0.55, y + sin(angle) * radius * 0.5, radius * 0.5))
    for colour, shift, size in SHADES:
        for lobe_x, lobe_y, lobe_radius in lobes:
            if size > 0.7 or lobe_y <= y:
                offset = lobe_radius * shift
                canvas.oval(colour, lobe_x + offset, lobe_y - offset, lobe_radius * size)


def main():
    canvas = Canvas("Tyre smoke", COLUMNS * WIDTH, 5 * HEIGHT)
    for frame in range(FRAMES):
        box = (frame % COLUMNS * WIDTH, frame // COLUMNS * HEIGHT, WIDTH, HEIGHT)
        opacity = min(0.85, 0.45 + frame * 0.08, (FRAMES - frame) / 12)  # thin at first, so the flame shows
        with canvas.frame(*box), canvas.faded(opacity):
            for number in range(PUFFS):
                if place := puff_at(number, frame):
                    puff(canvas, number, *place)
    canvas.print()


main()
