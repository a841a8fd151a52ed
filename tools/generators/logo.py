"""The game's logo: slanted chrome and sunset lettering, 215x66 pixels."""

# Each letter's contours in a cell of 22x26; a second contour is a hole.
LETTERS = {
    "A": ["0,26 0,5 5,0 22,0 22,26 15,26 15,19 7,19 7,26", "7,13 15,13 15,6 9,6 7,8"],
    "E": ["0,26 0,4 4,0 22,0 22,6 7,6 7,10 18,10 18,16 7,16 7,20 22,20 22,26"],
    "G": ["4,26 0,22 0,4 4,0 22,0 22,6 7,6 7,20 15,20 15,16 11,16 11,11 22,11 22,26"],
    "N": ["0,26 0,0 7,0 15,13 15,0 22,0 22,26 15,26 7,13 7,26"],
    "O": ["4,26 0,22 0,4 4,0 18,0 22,4 22,22 18,26", "7,20 15,20 15,6 7,6"],
    "R": ["0,26 0,0 18,0 22,4 22,13 18,17 23,26 15,26 11,18 7,18 7,26", "7,12 15,12 15,6 7,6"],
    "T": ["7,26 7,6 0,6 0,0 22,0 22,6 15,6 15,26"],
    "V": ["7,26 -1,0 7,0 11,16 15,0 23,0 15,26"],
}
SLANT = 0.25


def _word_outline(word, left, top, across, down):
    """Path data of a slanted word, its letters scaled by `across` and `down`."""
    contours = []
    for index, letter in enumerate(word):
        for contour in LETTERS[letter]:
            corners = [map(int, corner.split(",")) for corner in contour.split()]
            points = [(round((index * 25 + x) * across), round(y * down)) for x, y in corners]
            slanted = [(left + x + (26 * down - y) * SLANT, top + y) for x, y in points]
            contours.append(" ".join(f"{x:.2f},{y}" for x, y in slanted))
    return "M" + "z M".join(contours) + "z"


def _raised_word(canvas, outline, face, side):
    for depth in range(4):
        with canvas.at(depth // 2, depth):
            canvas.outlined("ink", outline, 2)
    for depth in (2, 1):
        with canvas.at(depth // 2, depth):
            canvas.shape(side, outline)
    with canvas.at(0, -1):
        canvas.shape("white", outline)
    canvas.shape(face, outline)


def _sparkle(canvas, x, y):
    canvas.oval("white*.35", x, y, 3.5)
    canvas.line("white", f"M{x - 5},{y}h11 M{x},{y - 4}v9")
    canvas.rect("white", x - 1, y - 1, 3, 3)


def logo(canvas, left, top):
    """The whole logo, by its top left corner."""
    with canvas.at(left, top), canvas.group('fill-rule="evenodd"'):
        for row, colour in enumerate(("gold3", "dusk4", "pink")):
            y, inset = 38 + row * 6, row * 9
            canvas.outlined(colour, f"M{4 + inset},{y} H{211 - inset} l-2,3 H{2 + inset}")
            canvas.line("ink", f"M{8 + inset},{y}l-1,3 m6,-3l-1,3 M{205 - inset},{y}l-1,3 m-4,-3l-1,3")
        canvas.shape("ink", "M40,33 h142 l-6,22 h-142z")
        chrome = canvas.stripes(4, sea3=5, sea4=6, white=4, dusk2=3, dusk3=3, dusk5=3, gold4=2)
        _raised_word(canvas, _word_outline("VORTRANE", 4, 4, 1, 1), chrome, "night2")
        sunset = canvas.stripes(36, gold4=3, gold3=5, gold2=4, red3=3, dusk2=2)
        _raised_word(canvas, _word_outline("GARAGE", 39, 36, 0.9, 0.65), sunset, "clay1")
        canvas.outlined("night1", "M68,56 h80 l-3,9 h-80")
        canvas.text("sea4", 107, 65, "THE GAME")
        _sparkle(canvas, 11, 4)
        _sparkle(canvas, 204, 5)
