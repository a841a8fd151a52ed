"""Sky, sea, land and plants. Things that stand are placed by their foot."""

import math

from geometry import curve, height_at, mix


def stars(canvas, count, bottom, span=None):
    """Stars above `bottom`, across the picture or within a (left, right) span."""
    left, right = span or (0, canvas.width)
    for x, y in canvas.scatter(count, left, 0, right - left, bottom):
        if canvas.chance(0.05):
            canvas.shape("night4", f"M{x - 2},{y}h5v1h-5z M{x},{y - 2}h1v2h-1z M{x},{y + 1}h1v2h-1z")
            canvas.rect("white", x, y)
        else:
            canvas.rect(canvas.pick("night4 night4 steel4 steel5"), x, y)


def sun(canvas, x, y, radius):
    """A low sun in its glow, by its centre."""
    canvas.glow("gold4", x, y, radius * 3.2, radius * 1.9, 0.1)
    canvas.oval("gold3", x, y, radius + 1)
    canvas.oval(canvas.stripes(y - radius, white=radius // 2, gold4=radius, gold3=radius), x, y, radius)


def moon(canvas, x, y, radius):
    """A full moon in its halo, by its centre."""
    canvas.glow("sea4", x, y, radius * 3, strength=0.045)
    canvas.oval("steel5", x, y, radius)
    canvas.oval("gold4", x - 1, y - 1, radius - 1.5)
    craters = (
        (-0.35, -0.3, 0.22),
        (0.25, -0.1, 0.3),
        (0.4, 0.25, 0.18),
        (-0.15, 0.5, 0.15),
        (-0.6, 0.2, 0.09),
    )
    for across, down, size in craters:
        canvas.oval("steel5/50", x + across * radius, y + down * radius, size * radius + 1)
        canvas.oval("paint3", x + across * radius, y + down * radius, size * radius - 1)


def cloud(canvas, x, y, width, ramp):
    """A bank of puffs on a flat base, lit from below by the low sun."""
    body, glow, rim = ramp.split()
    puffs = []
    for _ in range(width // 4):
        along = canvas.random.uniform(-1, 1)
        rise = canvas.random.uniform(0, 1 - abs(along)) * width / 11
        puffs.append((x + along * width / 2, y - rise, canvas.between(7, 15), 2 + rise / 5))
    for left, top, radius, depth in sorted(puffs, key=lambda puff: puff[1]):
        canvas.oval(glow, left - 1, top + 2, radius, depth)
        canvas.oval(body, left, top, radius, depth)
    for left, top in canvas.scatter(width // 14, x - width * 0.6, y + 1, width * 1.2, 5):
        length = canvas.between(12, 30)
        canvas.oval(glow, left, top, length, 1.4)
        canvas.rect(rim, left - length // 2, top + 1, length, 1)


def roughen(canvas, points, amount=1):
    """The left-to-right polyline with a ragged edge."""
    return [
        (x, height_at(points, x) + canvas.between(-amount, amount))
        for x in range(points[0][0], points[-1][0] + 5, 5)
    ]


def mountains(canvas, peaks, foot, shade, light):
    """A range under the polyline `peaks`, with lit spurs running down to the left."""
    ridge = roughen(canvas, peaks)
    canvas.shape(shade, ridge + [(ridge[-1][0], foot), (ridge[0][0], foot)])
    for index in range(4, len(ridge), 3):
        (x, y), (before_x, before_y) = ridge[index], ridge[index - 4]
        drop = (foot - y) * canvas.random.uniform(0.4, 0.9)
        if y < before_y + 2:
            corners = ((x - 5, 0.3), (x - 2, 0.45), (before_x, 1), (x - 13, 0.35))
            spur = [(left, y + drop * share) for left, share in corners]
            canvas.shape(light, ridge[index - 4 : index + 1] + spur)


def ripples(canvas, colours, count, top, bottom, span=None):
    """Wavelets that lengthen toward the viewer, across the picture or within a (left, right) span."""
    left, right = span or (0, canvas.width)
    for x, y in canvas.scatter(count, left - 10, top + 1, right - left, bottom - top - 1):
        canvas.rect(canvas.pick(colours), x, y, canvas.between(2, 7 + (y - top) / 3), 1)


def reflection(canvas, colours, x, top, bottom, width):
    """The broken streak that a light leaves on water or wet ground."""
    for y in range(top, bottom):
        depth = (y - top) / (bottom - top)
        for _ in range(1 + width // 14):
            if canvas.chance(0.85 - depth * 0.55):
                length = canvas.between(2, 3 + width * 0.45)
                middle = x + canvas.random.gauss(0, width * mix(0.22, 0.45, depth))
                canvas.rect(canvas.pick(colours), middle - length / 2, y, length, 1)


def gulls(canvas, colour, places):
    """A distant gull at each of the places."""
    for x, y in places:
        wing_tip = (x - 5, y - canvas.between(0, 3))
        canvas.line(colour, [wing_tip, (x - 2, y - 2), (x, y), (x + 2, y - 2), (x + 6, y - 1)])


def foliage(canvas, x, y, radius, vertical_radius, ramp="green1 green2 green3"):
    """A mass of leaves or blossom around its centre, built of small lit clumps."""
    shadow, base, light = ramp.split()
    canvas.oval(shadow, x, y, radius * 0.9, vertical_radius * 0.9)
    for _ in range(int(radius * vertical_radius / 3.5) + 3):
        angle, reach = canvas.random.uniform(0, math.tau), math.sqrt(canvas.random.random())
        across, down = math.cos(angle) * reach, math.sin(angle) * reach
        left, top = x + across * radius, y + down * vertical_radius
        lit = canvas.random.gauss(-across * 0.5 - down, 0.35)
        canvas.oval(shadow, left, top + 1, 3, 2.2)
        if lit > -0.35:
            canvas.oval(base, left - 1, top, 2.4, 1.4)
        if lit > 0.4:
            canvas.rect(light, left - 2, top - 1, canvas.between(1, 3), 1)


def cypress(canvas, x, y, height, ramp="night1 green1 green2"):
    """A slim, dark tree, flecked with light on its left."""
    shadow, base, light = ramp.split()
    width = height / 8
    canvas.shape(
        shadow,
        f"M{x - width * .6},{y} Q{x - width * 1.5},{y - height * .4} {x},{y - height} "
        f"Q{x + width * 1.5},{y - height * .4} {x + width * .6},{y}",
    )
    for _ in range(int(height * width / 3)):
        up, across = canvas.random.uniform(0.05, 0.92), canvas.random.uniform(-1, 0.5)
        half_width = width * math.sin(math.pi * (0.25 + 0.75 * up))
        colour = light if across < -0.65 else base
        canvas.rect(colour, x + across * half_width, y - up * height, 1, canvas.between(2, 4))


def palm(canvas, x, y, height, lean):
    """A date palm whose crown stands `lean` to the right of its foot."""
    trunk = curve((x, y), (x, y - height * 0.6), (x + lean, y - height), height // 4)
    girth = 3 + height // 50
    canvas.line("ink", trunk, girth + 2)
    canvas.line("clay1", trunk, girth)
    for left, top in trunk[1:]:
        canvas.rect("clay2", left - girth // 2, top, girth - 1, 2)
        canvas.rect("clay3", left - girth // 2, top, 1, 2)
    for degrees in (-25, 205, 5, 175, 85, 35, 145, 60, 115, 18, 160):
        angle = math.radians(degrees + canvas.between(-6, 6))
        length = (16 + height / 6) * canvas.random.uniform(0.85, 1.1)
        _frond(canvas, *trunk[-1], angle, length)


def _frond(canvas, x, y, angle, length):
    across, up = math.cos(angle) * length, math.sin(angle) * length
    bend = (x + across * 0.6, y - up * 0.8 - length * 0.2)
    tip = (x + across, y - up * 0.8 + length * 0.3)
    rib = curve((x, y), bend, tip, int(length / 1.7))
    for index, (left, top) in enumerate(rib):
        leaf = 2 + length / 5 * math.sin(math.pi * index / len(rib))
        canvas.line("green1" if index % 2 else "ink", [(left, top), (left + across / length * 3, top + leaf)])
    canvas.line("green1", rib, 2)
    canvas.line("green2", [(left, top - 1) for left, top in rib[3:]])


def rock(canvas, x, y, size, ramp):
    """A boulder of three facets."""

    def corner(across, down):
        across += canvas.random.uniform(-0.15, 0.15)
        return x + across * size, y + down * size * canvas.random.uniform(0.75, 1)

    shadow, base, light = ramp.split()
    left, shoulder, top = corner(-1, 0), corner(-0.8, -0.6), corner(-0.25, -1)
    brow, right = corner(0.5, -0.8), corner(1, 0)
    middle, foot = corner(0.1, -0.55), corner(-0.2, 0)
    canvas.shape(shadow, [left, shoulder, top, brow, right])
    canvas.shape(base, [left, shoulder, top, middle, foot])
    canvas.shape(light, [shoulder, top, brow, middle])


def grass(canvas, x, y, height):
    """A tuft of blades that fan out."""
    for blade in range(-3, 4):
        colour = canvas.pick("green1 green2")
        tip = (x + blade * height / 4, y - canvas.between(height / 2, height))
        canvas.line(colour, [(x + blade, y), tip])
