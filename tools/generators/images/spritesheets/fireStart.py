"""The long exhaust flame of a launch: 90 frames that flare up, flicker and die."""

from canvas import Canvas
from flame import flame, sparks

FRAMES = 90
SIZE = 100
EXHAUST = (8, 18)  # from a frame's centre: just inside the car's tail

# Frame 18 is half the size, and the rest of its row closes up on it.
ODD_FRAMES = {18: (700, 100, 50, 50), 19: (750, 100, SIZE, SIZE), 20: (850, 100, SIZE, SIZE)}


def main():
    canvas = Canvas("Launch flame", 10 * SIZE, 9 * SIZE)
    for index in range(FRAMES):
        box = ODD_FRAMES.get(index + 1, (index % 10 * SIZE, index // 10 * SIZE, SIZE, SIZE))
        canvas.reseed(index // 3)  # three frames pass for each one that the screen shows
        strength = min(1, (index + 7) / 26, (FRAMES + 4 - index) / 26)
        room = box[3] / 2 + EXHAUST[1] - 2
        length = min(room, 66 * strength * canvas.random.uniform(0.8, 1))
        with canvas.frame(*box), canvas.at(*EXHAUST):
            flame(canvas, length, 3 + 7 * strength)
            sparks(canvas, 7, length / 2, room, 11, 1)
    canvas.print()


main()
