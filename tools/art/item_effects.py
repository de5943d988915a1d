"""The battle items' moving parts and effects, in the house style.

Item/Plane and Item/PlaneShadow: an air-strike plane (facing +x) and its shadow; Item/Bomb: a
falling bomb; Item/BombBlast: the bomb's growing blast ring (white, tinted by the game);
Item/Blade: the flying blade; Item/NoEnemy: the sign shown while no enemy is in the blade's
reach; Item/StormLoad<n> (0..3): the storm's load gauge; Item/Storm: the storm's strike;
Item/DamageArea: the free bomb's damage area; UI/HandTutorial: the tutorial hand."""
from style import P, SHADOW, SHADOW_ALPHA, Svg, write

PLANE = [(30, 0), (-6, -8), (-10, -30), (-18, -30), (-16, -6), (-30, -4), (-30, 4), (-16, 6), (-18, 30), (-10, 30),
         (-6, 8)]


def plane(shadow):
    s = Svg(0.8, 0.8)
    c = s.w / 2
    pts = [(c + x, c + y) for x, y in PLANE]
    if shadow:
        s.poly(pts, P["shadow"], opacity=SHADOW_ALPHA)
    else:
        s.poly(pts, s.grad(P["steelLight"], P["steelDark"]), stroke=P["ink"])
        s.circle(c + 12, c, 5, P["sky"], stroke=P["ink"], width=2)
    return s


def bomb():
    s = Svg(0.3, 0.3)
    c = s.w / 2
    s.ellipse(c, c, 12, 8, s.radial(P["steelLight"], P["steelDark"]), stroke=P["ink"], width=2)
    s.rect(c - 16, c - 5, 6, 10, P["crimson"], rx=2)
    return s


def blast():
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, c - 4, P["white"], opacity=0.25)
    s.circle(c, c, c - 4, None, stroke=P["white"], width=6)
    return s


def blade():
    s = Svg(0.6, 0.6)
    c = s.w / 2
    for k in range(4):
        dx, dy = [(1, 0), (0, 1), (-1, 0), (0, -1)][k]
        s.poly([(c, c), (c + dx * 26 - dy * 8, c + dy * 26 + dx * 8), (c + dx * 28, c + dy * 28)],
               P["steelLight"], stroke=P["ink"], width=2)
    s.circle(c, c, 7, P["gold"], stroke=P["ink"], width=2)
    return s


def no_enemy():
    s = Svg(0.35, 0.35)
    c = s.w / 2
    s.circle(c, c, c - 3, P["white"], stroke=P["crimson"], width=5)
    s.line(c - 10, c + 10, c + 10, c - 10, P["crimson"], width=5)
    return s


def storm_load(n):
    s = Svg(0.6, 0.15)
    s.rect(2, 2, s.w - 4, s.h - 4, P["ink"], rx=6)
    step = (s.w - 12) / 3
    for i in range(n):
        s.rect(6 + i * step, 6, step - 4, s.h - 12, P["violetLight"], rx=3)
    return s


def storm():
    s = Svg(2, 2)
    c = s.w / 2
    s.circle(c, c, c - 6, s.radial(P["violetLight"], P["violetDark"]), opacity=0.45)
    for dx in (-40, 0, 40):
        s.path("M %d %d L %d %d L %d %d L %d %d" % (c + dx + 10, c - 60, c + dx - 12, c, c + dx + 8, c,
                                                    c + dx - 8, c + 60), None, stroke=P["goldLight"], width=8)
    return s


def damage_area():
    s = Svg(1.6, 1.6)
    c = s.w / 2
    s.circle(c, c, c - 4, s.radial(P["goldLight"], P["orange"]), opacity=0.6)
    return s


def hand():
    s = Svg(0.8, 0.8)
    c = s.w / 2
    s.circle(c + SHADOW, c + SHADOW + 10, 20, P["shadow"], opacity=SHADOW_ALPHA)
    s.rect(c - 8, c - 32, 16, 40, P["panel"], rx=8, stroke=P["ink"], width=3)
    s.rect(c - 20, c, 40, 30, P["panel"], rx=12, stroke=P["ink"], width=3)
    return s


def make_all():
    made = [write("Item/Plane", plane(False)), write("Item/PlaneShadow", plane(True)), write("Item/Bomb", bomb()),
            write("Item/BombBlast", blast()), write("Item/Blade", blade()), write("Item/NoEnemy", no_enemy()),
            write("Item/Storm", storm()), write("Item/DamageArea", damage_area()), write("UI/HandTutorial", hand())]
    for n in range(4):
        made.append(write("Item/StormLoad%d" % n, storm_load(n)))
    return made
