"""Sky, sea, land and plants for the outdoor backgrounds. Things that stand are placed by their foot."""

import math

from backdrop import WIDTH, curve, height_at, mix


def stars(art, count, bottom):
    for x, y in art.scatter(count, 0, 0, WIDTH, bottom):
        if art.chance(.05):
            art.shape("night4", f"M{x - 2},{y}h5v1h-5z M{x},{y - 2}h1v2h-1z M{x},{y + 1}h1v2h-1z")
            art.rect("white", x, y, 1, 1)
        else:
            art.rect(art.pick("night4 night4 steel4 steel5"), x, y, 1, 1)


def sun(art, x, y, radius):
    art.glow("gold4", x, y, radius * 3.2, radius * 1.9, .1)
    art.oval("gold3", x, y, radius + 1)
    art.oval(art.bands(y - radius, white=radius // 2, gold4=radius, gold3=radius), x, y, radius)


def moon(art, x, y, radius):
    art.glow("sea4", x, y, radius * 3, strength=.045)
    art.oval("steel5", x, y, radius)
    art.oval("gold4", x - 1, y - 1, radius - 1.5)
    for across, down, size in ((-.35, -.3, .22), (.25, -.1, .3), (.4, .25, .18), (-.15, .5, .15), (-.6, .2, .09)):
        art.oval("steel5/50", x + across * radius, y + down * radius, size * radius + 1)
        art.oval("paint3", x + across * radius, y + down * radius, size * radius - 1)


def cloud(art, x, y, width, ramp):
    """A bank of puffs on a flat base, lit from below by the low sun."""
    body, glow, rim = ramp.split()
    puffs = []
    for _ in range(width // 4):
        along = art.random.uniform(-1, 1)
        rise = art.random.uniform(0, 1 - abs(along)) * width / 11
        puffs.append((x + along * width / 2, y - rise, art.between(7, 15), 2 + rise / 5))
    for left, top, radius, depth in sorted(puffs, key=lambda puff: puff[1]):
        art.oval(glow, left - 1, top + 2, radius, depth)
        art.oval(body, left, top, radius, depth)
    for left, top in art.scatter(width // 14, x - width * .6, y + 1, width * 1.2, 5):
        length = art.between(12, 30)
        art.oval(glow, left, top, length, 1.4)
        art.rect(rim, left - length // 2, top + 1, length, 1)


def roughen(art, points, amount=1):
    """The left-to-right polyline with a ragged edge."""
    return [(x, height_at(points, x) + art.between(-amount, amount))
            for x in range(points[0][0], points[-1][0] + 5, 5)]


def mountains(art, peaks, foot, shade, light):
    """A range under the polyline `peaks`, with lit spurs running down to the left."""
    ridge = roughen(art, peaks)
    art.shape(shade, ridge + [(ridge[-1][0], foot), (ridge[0][0], foot)])
    for index in range(4, len(ridge), 3):
        (x, y), (before_x, before_y) = ridge[index], ridge[index - 4]
        drop = (foot - y) * art.random.uniform(.4, .9)
        if y < before_y + 2:
            art.shape(light, ridge[index - 4:index + 1] + [
                (x - 5, y + drop * .3), (x - 2, y + drop * .45), (before_x, y + drop), (x - 13, y + drop * .35)])


def ripples(art, colours, count, top, bottom):
    for x, y in art.scatter(count, -10, top + 1, WIDTH, bottom - top - 1):
        art.rect(art.pick(colours), x, y, art.between(2, 7 + (y - top) / 3), 1)


def reflection(art, colours, x, top, bottom, width):
    """The broken streak that a light leaves on water or wet ground."""
    for y in range(top, bottom):
        depth = (y - top) / (bottom - top)
        for _ in range(1 + width // 14):
            if art.chance(.85 - depth * .55):
                length = art.between(2, 3 + width * .45)
                middle = x + art.random.gauss(0, width * mix(.22, .45, depth))
                art.rect(art.pick(colours), middle - length / 2, y, length, 1)


def gulls(art, colour, places):
    for x, y in places:
        art.line(colour, f"M{x - 5},{y - art.between(0, 3)} L{x - 2},{y - 2} {x},{y} {x + 2},{y - 2} {x + 6},{y - 1}")


def foliage(art, x, y, radius, vertical_radius, ramp="green1 green2 green3"):
    """A mass of leaves or blossom around its centre, built of small lit clumps."""
    shadow, base, light = ramp.split()
    art.oval(shadow, x, y, radius * .9, vertical_radius * .9)
    for _ in range(int(radius * vertical_radius / 3.5) + 3):
        angle, reach = art.random.uniform(0, math.tau), math.sqrt(art.random.random())
        across, down = math.cos(angle) * reach, math.sin(angle) * reach
        left, top = x + across * radius, y + down * vertical_radius
        lit = art.random.gauss(-across * .5 - down, .35)
        art.oval(shadow, left, top + 1, 3, 2.2)
        if lit > -.35:
            art.oval(base, left - 1, top, 2.4, 1.4)
        if lit > .4:
            art.rect(light, left - 2, top - 1, art.between(1, 3), 1)


def cypress(art, x, y, height, ramp="night1 green1 green2"):
    shadow, base, light = ramp.split()
    width = height / 8
    art.shape(shadow, f"M{x - width * .6},{y} Q{x - width * 1.5},{y - height * .4} {x},{y - height} "
                      f"Q{x + width * 1.5},{y - height * .4} {x + width * .6},{y}")
    for _ in range(int(height * width / 3)):
        up, across = art.random.uniform(.05, .92), art.random.uniform(-1, .5)
        half_width = width * math.sin(math.pi * (.25 + .75 * up))
        art.rect(light if across < -.65 else base, x + across * half_width, y - up * height, 1, art.between(2, 4))


def palm(art, x, y, height, lean, ramp="ink green1 green2"):
    shadow, base, light = ramp.split()
    trunk = curve((x, y), (x, y - height * .6), (x + lean, y - height), height // 4)
    girth = 3 + height // 50
    art.line("ink", trunk, girth + 2)
    art.line("clay1", trunk, girth)
    for left, top in trunk[1:]:
        art.rect("clay2", left - girth // 2, top, girth - 1, 2)
        art.rect("clay3", left - girth // 2, top, 1, 2)
    crown_x, crown_y = trunk[-1]
    for degrees in (-25, 205, 5, 175, 85, 35, 145, 60, 115, 18, 160):
        angle, length = math.radians(degrees + art.between(-6, 6)), (16 + height / 6) * art.random.uniform(.85, 1.1)
        across, up = math.cos(angle) * length, math.sin(angle) * length
        rib = curve((crown_x, crown_y), (crown_x + across * .6, crown_y - up * .8 - length * .2),
                    (crown_x + across, crown_y - up * .8 + length * .3), int(length / 1.7))
        for index, (left, top) in enumerate(rib):
            leaf = 2 + length / 5 * math.sin(math.pi * index / len(rib))
            art.line(base if index % 2 else shadow, [(left, top), (left + across / length * 3, top + leaf)])
        art.line(base, rib, 2)
        art.line(light, [(left, top - 1) for left, top in rib[3:]])


def rock(art, x, y, size, ramp):
    shadow, base, light = ramp.split()
    corners = ((-1, 0), (-.8, -.6), (-.25, -1), (.5, -.8), (1, 0), (.1, -.55), (-.2, 0))
    left, shoulder, top, brow, right, middle, foot = [
        (x + (across + art.random.uniform(-.15, .15)) * size, y + up * size * art.random.uniform(.75, 1))
        for across, up in corners]
    art.shape(shadow, [left, shoulder, top, brow, right])
    art.shape(base, [left, shoulder, top, middle, foot])
    art.shape(light, [shoulder, top, brow, middle])


def grass(art, x, y, height, colours="green1 green2"):
    for blade in range(-3, 4):
        art.line(art.pick(colours), [(x + blade, y), (x + blade * height / 4, y - art.between(height / 2, height))])
