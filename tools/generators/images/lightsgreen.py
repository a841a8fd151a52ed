"""The start lights at green."""

from start_lights import print_gantry

print_gantry("green")
