"""What cannons fire, in the house style: beams, bullets, rockets, shells, rings and blasts.

Cannon/Base: the round stone base a cannon's turret turns on; Cannon/Turret<k>: the turning part
of cannon kind k (the placed cannon's picture without its shadow, barrel to the right);
Attack/Beam*: beams drawn upright (the game stretches them along their height from the bottom
end); Attack/Rocket and Attack/Shell face +x; the rest are round and face nothing."""
import math

import cannons
from style import OUTLINE, P, SHADOW, SHADOW_ALPHA, Svg, rng, star_points, write


def base():
    s = Svg(0.9, 0.9)
    c = s.w / 2
    s.circle(c + SHADOW, c + SHADOW, 38, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, 38, s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"])
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        s.circle(c + 31 * math.cos(a), c + 31 * math.sin(a), 3, P["stoneDark"])
    return s


def fire_turret():
    s = cannons.cannon(106, shadow=False)
    c = s.w / 2
    s.circle(c + 40, c, 10, P["goldLight"], opacity=0.9)
    s.circle(c + 40, c, 5, P["white"])
    return s


def beam(w, h, outer, inner, core=True):
    s = Svg(w, h)
    W, H = s.w, s.h
    s.rect(0, 0, W, H, outer, rx=W / 2, opacity=0.55)
    s.rect(W * 0.22, 0, W * 0.56, H, inner, rx=W * 0.28, opacity=0.9)
    if core:
        s.rect(W * 0.4, 0, W * 0.2, H, P["white"], rx=W * 0.1)
    return s


def lightning(w=0.2, h=1.0):
    s = Svg(w, h)
    W, H = s.w, s.h
    pts = []
    n = 8
    for i in range(n + 1):
        x = W / 2 + (W * 0.32 if i % 2 else -W * 0.32) * (0 if i in (0, n) else 1)
        pts.append((x, H * i / n))
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    s.path(d, None, stroke=P["goldDark"], width=W * 0.5, opacity=0.5)
    s.path(d, None, stroke=P["goldLight"], width=W * 0.25)
    s.path(d, None, stroke=P["white"], width=W * 0.1)
    return s


def rocket():
    s = Svg(0.3, 0.12)
    W, H = s.w, s.h
    s.poly([(4, 2), (12, H / 2), (4, H - 2), (0, H - 2), (0, 2)], P["crimsonDark"], stroke=P["ink"], width=2)
    s.rect(6, 3, W - 14, H - 6, s.grad(P["steelLight"], P["steelDark"]), rx=3, stroke=P["ink"], width=2)
    s.poly([(W - 9, 3), (W, H / 2), (W - 9, H - 3)], P["crimson"], stroke=P["ink"], width=2)
    return s


def round_pic(size, rings):
    s = Svg(size, size)
    c = s.w / 2
    for r, col, op in rings:
        s.circle(c, c, c * r, col, opacity=op)
    return s


def explosion():
    s = Svg(1, 1)
    c = s.w / 2
    pts = []
    for i in range(18):
        r = 48 if i % 2 == 0 else 30
        a = math.radians(i * 20)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    s.poly(pts, P["orange"], opacity=0.85)
    s.circle(c, c, 28, s.radial(P["goldLight"], P["orangeDark"]))
    s.circle(c, c, 13, P["white"], opacity=0.9)
    return s


def hit():
    s = Svg(0.35, 0.35)
    c = s.w / 2
    for i in range(4):
        a = math.radians(i * 45)
        s.line(c - 15 * math.cos(a), c - 15 * math.sin(a), c + 15 * math.cos(a), c + 15 * math.sin(a),
               P["goldLight"], width=5)
    s.circle(c, c, 7, P["white"])
    return s


def heal():
    s = Svg(0.6, 0.6)
    c = s.w / 2
    s.circle(c, c, 26, P["green"], opacity=0.35)
    s.rect(c - 6, c - 20, 12, 40, P["greenLight"], rx=4, stroke=P["ink"], width=3)
    s.rect(c - 20, c - 6, 40, 12, P["greenLight"], rx=4, stroke=P["ink"], width=3)
    return s


def ring(col, light):
    s = Svg(2, 2)
    c = s.w / 2
    s.circle(c, c, c - 4, P[light], opacity=0.12)
    s.circle(c, c, c - 6, None, stroke=P[col], width=8, opacity=0.8)
    s.circle(c, c, c - 6, None, stroke=P[light], width=3)
    return s


def burn_field():
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, 46, s.radial(P["orangeLight"], P["crimsonDark"]), opacity=0.45)
    for i in range(7):
        a = math.radians(i * 360 / 7)
        x, y = c + 26 * math.cos(a), c + 26 * math.sin(a)
        s.poly([(x - 7, y + 8), (x, y - 12), (x + 7, y + 8)], P["orange"], opacity=0.85)
    s.circle(c, c, 12, P["goldLight"], opacity=0.8)
    return s


def shell():
    s = Svg(0.24, 0.24)
    c = s.w / 2
    s.circle(c + 2, c + 2, 9, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, 9, s.radial(P["navyLight"], P["navyDark"]), stroke=P["ink"], width=3)
    s.rect(c + 4, c - 3, 6, 6, P["goldLight"], rx=2)
    return s


def level_up_ring():
    """A cannon's level-up: a gold ring of light with four sparkles on it, seen from above."""
    s = Svg(1.5, 1.5)
    c = s.w / 2
    s.circle(c, c, 66, None, stroke=P["gold"], width=14, opacity=0.55)
    s.circle(c, c, 66, None, stroke=P["goldLight"], width=6)
    s.circle(c, c, 52, None, stroke=P["white"], width=3, opacity=0.6)
    for i in range(4):
        a = math.radians(45 + i * 90)
        x, y = c + 66 * math.cos(a), c + 66 * math.sin(a)
        s.poly(star_points(x, y, 13, 4, n=4, rot=0), P["white"], stroke=P["goldLight"], width=2)
    return s


def level_up_arrow():
    """One rising chevron of the level-up, pointing up (the game sends it upward)."""
    s = Svg(0.3, 0.3)
    w, h = s.w, s.h
    pts = [(w * 0.5, h * 0.12), (w * 0.92, h * 0.56), (w * 0.7, h * 0.56), (w * 0.7, h * 0.9), (w * 0.3, h * 0.9),
           (w * 0.3, h * 0.56), (w * 0.08, h * 0.56)]
    s.poly(pts, s.grad(P["goldLight"], P["gold"]), stroke=P["ink"], width=OUTLINE)
    s.line(w * 0.42, h * 0.36, w * 0.5, h * 0.27, P["white"], width=3, opacity=0.8)
    return s


def hero_die():
    """The hero's death: a wide blast with a dark scorched rim, larger and redder than a rocket's."""
    s = Svg(2.2, 2.2)
    c = s.w / 2
    r = rng("Attack/HeroDie")
    rim = []
    for i in range(22):
        rad = (104 if i % 2 == 0 else 78) + r.uniform(-6, 4)
        a = math.radians(i * 360.0 / 22)
        rim.append((c + rad * math.cos(a), c + rad * math.sin(a)))
    s.poly(rim, P["greyDark"], opacity=0.55)
    flame = []
    for i in range(16):
        rad = (90 if i % 2 == 0 else 58) + r.uniform(-5, 5)
        a = math.radians(11 + i * 22.5)
        flame.append((c + rad * math.cos(a), c + rad * math.sin(a)))
    s.poly(flame, P["crimson"], opacity=0.9)
    s.circle(c, c, 56, s.radial(P["goldLight"], P["orangeDark"]))
    s.circle(c, c, 28, P["white"], opacity=0.9)
    for _ in range(7):
        a = math.radians(r.uniform(0, 360))
        d = r.uniform(70, 96)
        s.circle(c + d * math.cos(a), c + d * math.sin(a), r.uniform(6, 10), P["ink"], opacity=0.7)
    return s


def make_all():
    made = [write("Cannon/Base", base()), write("Cannon/Turret106Fire", fire_turret())]
    for kind in cannons.KINDS:
        made.append(write("Cannon/Turret%d" % kind, cannons.cannon(kind, shadow=False)))
    made += [
        write("Attack/BeamGun", beam(0.06, 1, P["orangeDark"], P["orangeLight"], core=False)),
        write("Attack/BeamSlow", beam(0.16, 1, P["blue"], P["foam"])),
        write("Attack/BeamLaser", beam(0.1, 1, P["violet"], P["violetLight"])),
        write("Attack/BeamSweep", beam(0.1, 5.1, P["violet"], P["violetLight"])),
        write("Attack/BeamFire", beam(0.22, 1, P["crimson"], P["orangeLight"])),
        write("Attack/BeamLightning", lightning()),
        write("Attack/Mark", round_pic(0.25, [(1, P["violet"], 0.35), (0.55, P["violetLight"], 0.8),
                                              (0.25, P["white"], 1)])),
        write("Attack/Rocket", rocket()),
        write("Attack/Explosion", explosion()),
        write("Attack/LevelUp", level_up_ring()),
        write("Attack/LevelUpArrow", level_up_arrow()),
        write("Attack/HeroDie", hero_die()),
        write("Attack/Hit", hit()),
        write("Attack/Heal", heal()),
        write("Attack/HealRing", ring("green", "greenLight")),
        write("Attack/Ring", ring("gold", "goldLight")),
        write("Attack/BurnField", burn_field()),
        write("Attack/Shell", shell()),
        write("Attack/LightBall", round_pic(0.26, [(1, P["gold"], 0.4), (0.7, P["goldLight"], 0.9),
                                                  (0.35, P["white"], 1)])),
        write("Attack/Muzzle", round_pic(0.22, [(1, P["orange"], 0.5), (0.6, P["goldLight"], 0.9),
                                                (0.3, P["white"], 1)])),
    ]
    return made
