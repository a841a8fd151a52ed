"""Arithmetic on points, which are (x, y) pairs, and on polylines, which are lists of them."""

from itertools import pairwise


def mix(start, end, share):
    """The number that lies `share` of the way from start to end."""
    return start + (end - start) * share


def mix_points(start, end, share):
    """The point that lies `share` of the way from start to end."""
    return mix(start[0], end[0], share), mix(start[1], end[1], share)


def height_at(points, x):
    """The y of a left-to-right polyline at x, level beyond its ends."""
    for (x0, y0), (x1, y1) in pairwise(points):
        if x <= x1:
            return round(mix(y0, y1, max(0, x - x0) / (x1 - x0)))
    return points[-1][1]


def curve(start, control, end, steps):
    """Points along a quadratic Bezier curve, both ends included."""
    points = []
    for step in range(steps + 1):
        share = step / steps
        points.append(mix_points(mix_points(start, control, share), mix_points(control, end, share), share))
    return points
