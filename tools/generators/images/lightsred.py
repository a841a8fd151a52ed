"""The start lights at red."""

from start_lights import print_gantry

print_gantry("red")
