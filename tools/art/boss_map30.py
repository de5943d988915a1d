"""The map-30 boss and its enemy cannons, in the house style.

Enemy/Boss30: the boss seen from above, a gold-trimmed violet dome on an armoured ring with four
emitters (one toward each line); Enemy/Boss30Hatch: the closed hatch it rises from and sinks back
into; Enemy/Boss30Pedestal: the stone plinth an enemy cannon stands on; Enemy/Boss30Gun: the enemy
cannon's gun, barrel toward +x; Enemy/Boss30PointAppear and Enemy/Boss30PointAttack: a point of a
line in its appear look (dim violet) and its attack look (bright crimson); Attack/Boss30Beam: the
enemy cannon's beam, drawn along its length (+y)."""
import math

from style import P, Svg, write

GOLD = 4  # the boss's gold outline, in the house width


def boss():
    s = Svg(1.3, 1.3)
    c = s.w / 2
    s.circle(c + 4, c + 4, 58, P["shadow"], opacity=0.28)
    # The armoured ring: eight plates.
    pts = [(c + 58 * math.cos(math.radians(22.5 + 45 * k)), c + 58 * math.sin(math.radians(22.5 + 45 * k)))
           for k in range(8)]
    s.poly(pts, s.grad(P["steelLight"], P["steelDark"]), stroke=P["gold"], width=GOLD)
    for k in range(4):
        a = math.radians(90 * k)
        x, y = c + 50 * math.cos(a), c + 50 * math.sin(a)
        s.circle(x, y, 10, s.radial(P["violetLight"], P["violetDark"]), stroke=P["ink"], width=3)
        s.circle(x, y, 4, P["crimsonLight"])
    s.circle(c, c, 38, P["steelDark"], stroke=P["ink"], width=4)
    s.circle(c, c, 31, s.radial(P["violetLight"], P["violetDark"]), stroke=P["gold"], width=GOLD)
    # The eye: a slit that glows.
    s.ellipse(c, c, 17, 6, P["night"])
    s.ellipse(c, c, 13, 3.5, P["crimson"])
    s.ellipse(c, c, 5, 2, P["white"], opacity=0.9)
    s.ellipse(c - 12, c - 15, 10, 5, P["white"], opacity=0.35)
    return s


def hatch():
    s = Svg(1.3, 1.3)
    c = s.w / 2
    s.circle(c, c, 54, P["earthDark"], opacity=0.55)
    s.circle(c, c, 44, P["stoneDark"], stroke=P["ink"], width=4)
    for k in range(6):
        a0, a1 = math.radians(60 * k), math.radians(60 * k + 60)
        d = "M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (c, c, c + 36 * math.cos(a0), c + 36 * math.sin(a0),
                                                  c + 36 * math.cos(a1), c + 36 * math.sin(a1))
        s.path(d, P["steel"] if k % 2 else P["steelDark"], stroke=P["ink"], width=2)
    s.circle(c, c, 7, P["violet"], stroke=P["ink"], width=2)
    s.circle(c, c, 3, P["violetLight"])
    return s


def pedestal():
    s = Svg(0.8, 0.8)
    c = s.w / 2
    s.rect(c - 30, c - 30, 64, 64, P["shadow"], rx=10, opacity=0.28)
    s.rect(c - 34, c - 34, 64, 64, s.grad(P["stoneLight"], P["stoneDark"]), rx=10, stroke=P["ink"], width=4)
    s.circle(c - 2, c - 2, 22, P["stoneDark"], stroke=P["ink"], width=3)
    s.circle(c - 2, c - 2, 16, None, stroke=P["violetLight"], width=3, opacity=0.8)
    for k in range(4):
        a = math.radians(45 + 90 * k)
        s.circle(c - 2 + 27 * math.cos(a), c - 2 + 27 * math.sin(a), 3, P["violet"])
    return s


def gun():
    s = Svg(0.7, 0.7)
    c = s.w / 2
    s.rect(c, c - 5, 28, 10, s.grad(P["steelLight"], P["steelDark"]), rx=3, stroke=P["ink"], width=3)
    s.rect(c + 22, c - 7, 9, 14, P["violetDark"], rx=2, stroke=P["ink"], width=2)
    s.circle(c + 30, c, 3, P["crimsonLight"])
    s.circle(c, c, 15, s.radial(P["violetLight"], P["violetDark"]), stroke=P["gold"], width=GOLD)
    s.circle(c, c, 6, P["steelDark"], stroke=P["ink"], width=2)
    s.circle(c - 5, c - 6, 4, P["white"], opacity=0.35)
    return s


def point(core, glow, ring):
    s = Svg(0.26, 0.26)
    c = s.w / 2
    s.circle(c, c, 12, glow, opacity=0.35)
    s.poly([(c, c - 8), (c + 8, c), (c, c + 8), (c - 8, c)], core, stroke=ring, width=2)
    s.circle(c, c, 2.5, P["white"], opacity=0.8)
    return s


def beam():
    s = Svg(0.24, 1)
    c = s.w / 2
    s.rect(c - 11, 0, 22, s.h, s.grad(P["violetLight"], P["violet"], vertical=False), rx=8, opacity=0.55)
    s.rect(c - 6, 0, 12, s.h, P["crimsonLight"], rx=5, opacity=0.9)
    s.rect(c - 2.5, 0, 5, s.h, P["white"], rx=2)
    return s


def make_all():
    return [write("Enemy/Boss30", boss()), write("Enemy/Boss30Hatch", hatch()),
            write("Enemy/Boss30Pedestal", pedestal()), write("Enemy/Boss30Gun", gun()),
            write("Enemy/Boss30PointAppear", point(P["violet"], P["violetLight"], P["violetDark"])),
            write("Enemy/Boss30PointAttack", point(P["crimson"], P["crimsonLight"], P["gold"])),
            write("Attack/Boss30Beam", beam())]
