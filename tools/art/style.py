"""The house style in code: palette, outline widths and small SVG builders shared by the art makers.

Every picture is written in world units x 100 (one world unit = 100 SVG units), so an outline
of OUTLINE units is the same thickness on screen whatever the picture's size. Light comes from
the top left: highlights sit up-left, shade and drop shadows down-right. Only the SVG features
the game's rasteriser reads are used: paths and basic shapes, solid fills and strokes, linear
and radial gradients, opacity. No text, filters, masks, patterns, <use> or CSS classes.
"""
import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "sprites")

# The palette (also listed in assets/sprites/README.md). Keep both in step.
P = {
    "ink": "#1f1a2e",
    "shadow": "#000000",
    "white": "#ffffff",
    # land
    "grass": "#6fae4f", "grassDark": "#4e8a3a", "grassLight": "#93c96a",
    "earth": "#b98a56", "earthDark": "#8a6239", "earthLight": "#d6ab74",
    "stone": "#9aa0a6", "stoneDark": "#6b7178", "stoneLight": "#c5cace",
    # hard difficulty land
    "dusk": "#7a8a4a", "duskDark": "#56642f", "duskLight": "#9aa85e",
    # water and sky
    "water": "#3f8fc9", "waterDeep": "#2b6ea8", "foam": "#bfe6f5",
    "sky": "#cfeefc",
    # the enemy army
    "red": "#c0463a", "redDark": "#8c2f2a", "redLight": "#e0735e",
    "olive": "#7d8a3c", "oliveDark": "#57622a", "oliveLight": "#a3b05a",
    "sand": "#c9a55c", "sandDark": "#977937", "sandLight": "#e3c789",
    "steel": "#7b8491", "steelDark": "#4d5561", "steelLight": "#aab3be",
    "navy": "#3b5a8c", "navyDark": "#263d63", "navyLight": "#6384b8",
    "violet": "#7d4bb3", "violetDark": "#553180", "violetLight": "#a77ad6",
    "gold": "#f2c14e", "goldDark": "#c8902a", "goldLight": "#ffe08a",
    # interface
    "panel": "#f4e6c8", "panelDark": "#d8c29a", "wood": "#6b4a2b", "woodLight": "#8a5a32",
    "green": "#5cb85c", "greenDark": "#3d8b3d", "greenLight": "#8ad88a",
    "blue": "#4a90d9", "blueDark": "#2f6aa8", "blueLight": "#86b9ec",
    "orange": "#f0a03c", "orangeDark": "#c07520", "orangeLight": "#ffc77a",
    "crimson": "#d9534f", "crimsonDark": "#a33532", "crimsonLight": "#ef8a87",
    "grey": "#9a9a9a", "greyDark": "#6e6e6e", "greyLight": "#c4c4c4",
    "heart": "#e5484d", "heartDark": "#a8262b",
    "quarn": "#5ad1e6", "quarnDark": "#2a9db5", "quarnLight": "#b5f1fa",
    "exp": "#9b6bdc", "expDark": "#6a3fae",
    "night": "#14121c",
}

OUTLINE = 4        # world pictures (enemies, map pieces, icons): 0.04 world units
OUTLINE_BOARD = 6  # boards and big panels
SHADOW = 4         # drop-shadow offset, down-right
SHADOW_ALPHA = 0.28


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    """One picture of w x h world units (written as 100 w x 100 h SVG units)."""

    def __init__(self, w_units, h_units):
        self.w = w_units * 100.0
        self.h = h_units * 100.0
        self.defs = []
        self.body = []
        self._ids = 0

    def grad(self, top, bottom, vertical=True):
        """A linear gradient id from `top` (lit side) to `bottom`."""
        self._ids += 1
        gid = "g%d" % self._ids
        x2, y2 = ("0", "1") if vertical else ("1", "0")
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                         % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def radial(self, inner, outer):
        self._ids += 1
        gid = "r%d" % self._ids
        self.defs.append('<radialGradient id="%s" cx="0.38" cy="0.35" r="0.7">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                         % (gid, inner, outer))
        return "url(#%s)" % gid

    def add(self, tag, fill=None, stroke=None, sw=None, opacity=None, **attrs):
        parts = ["<" + tag]
        for k, v in attrs.items():
            k = k.rstrip("_").replace("_", "-")
            parts.append('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else v))
        parts.append('fill="%s"' % (fill or "none"))
        if stroke:
            parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                         % (stroke, fmt(sw if sw is not None else OUTLINE)))
        if opacity is not None:
            parts.append('opacity="%s"' % fmt(opacity))
        self.body.append(" ".join(parts) + "/>")

    # shapes, all in SVG units
    def rect(self, x, y, w, h, fill, rx=0, stroke=None, width=None, opacity=None):
        self.add("rect", fill, stroke, width, opacity, x=x, y=y, width_=w, height=h, rx=rx)

    def circle(self, cx, cy, r, fill, stroke=None, width=None, opacity=None):
        self.add("circle", fill, stroke, width, opacity, cx=cx, cy=cy, r=r)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=None, opacity=None):
        self.add("ellipse", fill, stroke, width, opacity, cx=cx, cy=cy, rx=rx, ry=ry)

    def poly(self, pts, fill, stroke=None, width=None, opacity=None):
        self.add("polygon", fill, stroke, width, opacity, points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts))

    def path(self, d, fill, stroke=None, width=None, opacity=None):
        self.add("path", fill, stroke, width, opacity, d=d)

    def line(self, x1, y1, x2, y2, stroke, width=None, opacity=None):
        self.add("line", None, stroke, width, opacity, x1=x1, y1=y1, x2=x2, y2=y2)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h))
                + ("<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else "")
                + "\n".join(self.body) + "\n</svg>\n")


def write(name, svg):
    path = os.path.join(SPRITES, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg.text())
    return path


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rng(name):
    """A random stream seeded by the picture's name, so every run draws the same picture."""
    import zlib
    return random.Random(zlib.crc32(name.encode()))
