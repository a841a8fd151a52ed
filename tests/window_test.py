#!/usr/bin/env python3
"""Plays the real game in a window with a real mouse and keyboard: the first run, one race and the exit alert.

Usage: window_test.py BUILD_FOLDER [SCREENSHOT_FOLDER]

The window tells nothing but its pixels, so build/playtest walks the same way one step ahead. It says where each
control is and what it looks like, and the mouse clicks once the window shows the same. Nothing here depends on
how fast the game runs.
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path

WIDTH, HEIGHT = 960, 640  # The content area, so that a unit is a pixel.
PATIENCE = 600  # Seconds until a wait fails.
RETRY_AFTER = 10  # Seconds until a click that changed nothing is repeated. None lands during a fade.
SHIFT_EVERY = 1.5  # Seconds. Any pace reaches the finish, won or lost.
SETTLING_FRAMES = 180
ENGLISH, AGREED, GEARS_ONLY = 2, 1, 1  # As the saves hold them.

# The two programs draw with different renderers, and over different random backgrounds.
COLOUR_TOLERANCE = 40
SHARE_ALIKE = 0.95


def holds_within(seconds, fact):
    deadline = time.monotonic() + seconds
    while not fact():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True


def expect(fact, what):
    if not fact:
        sys.exit(f"FAILED: {what}")


@contextmanager
def running(*command, **options):
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Playtest:
    """The game without a window."""

    def __init__(self, stack, build, folder):
        self.process = stack.enter_context(
            running(build / "playtest", "--data-dir", folder, "--window", f"{WIDTH}x{HEIGHT}",
                    stdin=subprocess.PIPE, stdout=subprocess.PIPE))
        self.shot = folder.with_suffix(".png")

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        expect("error" not in answer, f"{command}: {answer}")
        return answer

    def settled(self, control_id):
        """The control, once its screen has come to rest, with the colours of its pixels."""
        self.ask(f"step {SETTLING_FRAMES}")
        control = [shown for shown in self.ask("objects") if shown.get("id") == control_id][-1]
        self.ask(f"shot {self.shot}")
        rgb = subprocess.check_output(["pngtopnm", self.shot])[-3 * WIDTH * HEIGHT:]
        control["pixels"] = {(x, y): struct.unpack_from("3B", rgb, 3 * (y * WIDTH + x))
                             for x in span(control["x"], control["width"])
                             for y in span(control["y"], control["height"])}
        return control

    def tap(self, control):
        for phase in ("down", "up"):
            self.ask(f"{phase} 1 {control['x']} {control['y']}")
            self.ask("step 1")


def span(centre, length):
    """A sample of the pixels across the inner part of a control."""
    return range(int(centre - length * 0.4), int(centre + length * 0.4), 3)


class Display:
    """A display of our own, which the game's window fills."""

    def __init__(self, stack, folder):
        server = stack.enter_context(
            running("Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        number = server.stdout.readline().strip()
        expect(number, "Xvfb does not start")
        self.dump = folder / "Xvfb_screen0"
        self.environment = dict(os.environ, DISPLAY=f":{number}", SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null")

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE,
                       stdout=subprocess.DEVNULL)

    def shows(self, control):
        bgrx = self.dump.read_bytes()[-4 * WIDTH * HEIGHT:]

        def alike(x, y, rgb):
            blue, green, red = struct.unpack_from("3B", bgrx, 4 * (y * WIDTH + x))
            return all(abs(a - b) <= COLOUR_TOLERANCE for a, b in zip(rgb, (red, green, blue)))

        pixels = control["pixels"]
        return sum(alike(x, y, rgb) for (x, y), rgb in pixels.items()) >= SHARE_ALIKE * len(pixels)


class Player:
    """Works the window's mouse and keys."""

    def __init__(self, stack, build, scratch, screenshots):
        self.build, self.scratch, self.screenshots = build, scratch, screenshots
        self.display = Display(stack, scratch)
        self.guide = Playtest(stack, build, scratch / "guide")
        self.game = stack.enter_context(
            running(build / "vortrane-garage", "--data-dir", scratch / "saves", "--window", f"{WIDTH}x{HEIGHT}",
                    env=self.display.environment))
        self.display.xdotool("search", "--sync", "--onlyvisible", "--name", "Vortrane",
                             "windowmove", 0, 0, "windowfocus", "--sync")

    def wait_for(self, what, fact):
        met = holds_within(PATIENCE, lambda: self.game.poll() is not None or fact())
        expect(met and self.game.poll() is None, f"waited in vain for {what}")
        if self.screenshots:
            name = f"{len(list(self.screenshots.iterdir())):02} {what}.xwd"
            shutil.copy(self.display.dump, self.screenshots / name)

    def await_control(self, control_id):
        control = self.guide.settled(control_id)
        self.wait_for(control_id, lambda: self.display.shows(control))
        return control

    def click(self, control_id):
        """Every control on the way either leaves or changes its look when it is pressed."""
        control = self.await_control(control_id)
        self.guide.tap(control)

        def click_works():
            self.display.xdotool("mousemove", int(control["x"]), int(control["y"]), "click", 1)
            return holds_within(RETRY_AFTER, lambda: not self.display.shows(control))

        expect(holds_within(PATIENCE, click_works), f"a click on {control_id} does nothing")

    def press_escape(self):
        self.display.xdotool("key", "Escape")
        for phase in ("down", "up"):
            self.guide.ask(f"key Escape {phase}")

    def saved_record(self):
        """Reads a copy, since a running game keeps its folder to itself."""
        with ExitStack() as stack:
            copy = Path(stack.enter_context(tempfile.TemporaryDirectory(dir=self.scratch)))
            shutil.copy(self.scratch / "saves/seconddata.json", copy)
            return Playtest(stack, self.build, copy).ask("load seconddata.json")


def races_run(record):
    return record["streetwinsGearsTCSon"] + record["streetlosesGearsTCSon"]


def play(player):
    for control_id in ("english", "yes", "close", "gotolevels", "training", "onlygears", "gotoRace"):
        player.click(control_id)

    # This way of driving has no false start, and no race at all until the paddle has been pulled.
    def shift_and_see_if_over():
        player.display.xdotool("key", "Return")
        time.sleep(SHIFT_EVERY)
        return races_run(player.saved_record()) > 0

    player.wait_for("the finish", shift_and_see_if_over)
    player.press_escape()
    player.click("Yes")
    expect(player.game.wait(PATIENCE) == 0, "the game does not quit cleanly")

    record = player.saved_record()
    wanted = {"languagechosen": ENGLISH, "gdprchecks": AGREED, "carcontrolmethod": GEARS_ONLY}
    expect(wanted.items() <= record.items() and races_run(record) == 1, f"the saves hold {record}")


def main():
    screenshots = Path(sys.argv[2]) if len(sys.argv) > 2 else None
    with ExitStack() as stack:
        scratch = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        play(Player(stack, Path(sys.argv[1]).resolve(), scratch, screenshots))


if __name__ == "__main__":
    main()
