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
SLANT = .25


def _word_outline(word, left, top, across, down):
    contours = []
    for index, letter in enumerate(word):
        for contour in LETTERS[letter]:
            corners = [map(int, corner.split(",")) for corner in contour.split()]
            points = [(round((index * 25 + x) * across), round(y * down)) for x, y in corners]
            contours.append(" ".join(f"{left + x + (26 * down - y) * SLANT:.2f},{top + y}" for x, y in points))
    return "M" + "z M".join(contours) + "z"


def _raised_word(art, outline, face, side):
    for depth in range(4):
        with art.at(depth // 2, depth):
            art.outlined("ink", outline, 2)
    for depth in (2, 1):
        with art.at(depth // 2, depth):
            art.shape(side, outline)
    with art.at(0, -1):
        art.shape("white", outline)
    art.shape(face, outline)


def _sparkle(art, x, y):
    art.oval("white*.35", x, y, 3.5)
    art.line("white", f"M{x - 5},{y}h11 M{x},{y - 4}v9")
    art.rect("white", x - 1, y - 1, 3, 3)


def logo(art, left, top):
    with art.at(left, top):
        for row, colour in enumerate(("gold3", "dusk4", "pink")):
            y, inset = 38 + row * 6, row * 9
            art.outlined(colour, f"M{4 + inset},{y} H{211 - inset} l-2,3 H{2 + inset}")
            art.line("ink", f"M{8 + inset},{y}l-1,3 m6,-3l-1,3 M{205 - inset},{y}l-1,3 m-4,-3l-1,3")
        art.shape("ink", "M40,33 h142 l-6,22 h-142z")
        chrome = art.bands(4, sea3=5, sea4=6, white=4, dusk2=3, dusk3=3, dusk5=3, gold4=2)
        _raised_word(art, _word_outline("VORTRANE", 4, 4, 1, 1), chrome, "night2")
        sunset = art.bands(36, gold4=3, gold3=5, gold2=4, red3=3, dusk2=2)
        _raised_word(art, _word_outline("GARAGE", 39, 36, .9, .65), sunset, "clay1")
        art.outlined("night1", "M68,56 h80 l-3,9 h-80")
        art.text("sea4", 107, 65, "THE GAME")
        _sparkle(art, 11, 4)
        _sparkle(art, 204, 5)
