"""The start lights at yellow."""

from start_lights import print_gantry

print_gantry("yellow")
