"""The start lights before the countdown."""

from start_lights import print_gantry

print_gantry()
