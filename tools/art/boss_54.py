"""Boss 54's pictures, in the house style.

Enemy/Boss54: the hovering gunship seen from above (1.5 x 1.17): a violet hull with gold trim
between two rotor pods, the glass bridge on top and two cannons reaching down toward the map,
their muzzles at (-0.42, -0.33) and (0.42, -0.33) from the centre (where map 54's template puts
the bullets' start points); it hovers, so its shadow falls far down-right and faint. The shapes
are laid out on a 180 x 140 grid and scaled by K; outlines keep the house widths.
Attack/Boss54Bullet: the slow homing shot (0.44), a glowing violet orb in a gold ring."""
from style import P, Svg, write

SHADOW_FAR = 16  # flying things cast their shadow farther and fainter
SHADOW_FAINT = 0.18
K = 1.5 / 1.8    # the layout grid to the drawn size


class Scaled:
    """The picture's shapes with positions and sizes on the layout grid; stroke widths as given."""

    def __init__(self, svg):
        self.s = svg

    def __getattr__(self, name):
        return getattr(self.s, name)

    def rect(self, x, y, w, h, fill, rx=0, **kw):
        self.s.rect(x * K, y * K, w * K, h * K, fill, rx=rx * K, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.s.circle(cx * K, cy * K, r * K, fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.s.ellipse(cx * K, cy * K, rx * K, ry * K, fill, **kw)

    def poly(self, pts, fill, **kw):
        self.s.poly([(x * K, y * K) for x, y in pts], fill, **kw)

    def line(self, x1, y1, x2, y2, stroke, **kw):
        self.s.line(x1 * K, y1 * K, x2 * K, y2 * K, stroke, **kw)


def hull_points(dx=0.0, dy=0.0):
    # A long octagon, narrower at the bow (the cannons' side, down in the picture).
    pts = [(62, 14), (118, 14), (146, 40), (140, 86), (112, 112), (68, 112), (40, 86), (34, 40)]
    return [(x + dx, y + dy) for x, y in pts]


def rotor(s, cx, cy):
    s.circle(cx, cy, 24, s.grad(P["steelLight"], P["steelDark"]), stroke=P["gold"], width=4)
    s.circle(cx, cy, 20, P["sky"], opacity=0.35)
    # Blurred blades: two thin light bars across the disc.
    s.rect(cx - 19, cy - 2.5, 38, 5, P["white"], rx=2.5, opacity=0.55)
    s.rect(cx - 2.5, cy - 19, 5, 38, P["white"], rx=2.5, opacity=0.4)
    s.circle(cx, cy, 5, P["ink"])


def cannon(s, x):
    # Barrel pointing down in the picture (toward -y on the map), muzzle at y = 110.
    s.rect(x - 6, 84, 12, 28, s.grad(P["steelLight"], P["steelDark"], vertical=False), rx=3,
           stroke=P["ink"], width=3)
    s.rect(x - 8, 104, 16, 8, P["ink"], rx=2)
    s.circle(x, 84, 10, s.radial(P["violetLight"], P["violetDark"]), stroke=P["gold"], width=3)


def gunship():
    svg = Svg(1.5, 1.17)
    s = Scaled(svg)
    # Shadow of the whole ship, far and faint.
    s.poly(hull_points(SHADOW_FAR, SHADOW_FAR), P["shadow"], opacity=SHADOW_FAINT)
    for cx in (24, 156):
        s.circle(cx + SHADOW_FAR, 56 + SHADOW_FAR, 22, P["shadow"], opacity=SHADOW_FAINT)
    # Struts to the rotor pods, then the pods.
    s.rect(20, 50, 140, 12, P["steelDark"], rx=4, stroke=P["ink"], width=3)
    rotor(s, 24, 56)
    rotor(s, 156, 56)
    # Cannons under the bow, then the hull over their roots.
    cannon(s, 40)
    cannon(s, 140)
    s.poly(hull_points(), s.grad(P["violetLight"], P["violetDark"]), stroke=P["gold"], width=4)
    # Armour plates and trim.
    s.poly([(70, 26), (110, 26), (128, 44), (124, 80), (104, 98), (76, 98), (56, 80), (52, 44)],
           s.grad(P["violet"], P["violetDark"]), stroke=P["goldDark"], width=3)
    s.line(90, 98, 90, 110, P["gold"], width=4)
    for x in (64, 116):
        s.circle(x, 92, 4, P["goldLight"], stroke=P["ink"], width=2)
    # The glass bridge, lit from the top left.
    s.circle(90, 56, 17, s.radial(P["sky"], P["navy"]), stroke=P["ink"], width=4)
    s.ellipse(84, 50, 7, 4, P["white"], opacity=0.7)
    return svg


def bullet():
    s = Svg(0.44, 0.44)
    c = s.w / 2
    s.circle(c, c, 21, P["violetLight"], opacity=0.4)
    s.circle(c, c, 14, s.radial(P["crimsonLight"], P["violetDark"]), stroke=P["gold"], width=4)
    s.circle(c - 4, c - 4, 4, P["white"], opacity=0.85)
    return s


def make_all():
    return [write("Enemy/Boss54", gunship()), write("Attack/Boss54Bullet", bullet())]
