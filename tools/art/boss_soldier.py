"""The soldier-calling bosses' extra pictures, in the house style.

Enemy/1119Lamp: the dropping boss's signal lamp (it blinks while the boss walks and freezes while
soldiers come out); Enemy/1118Mast: the calling boss's beacon mast seen from above, a violet dish
on gold arms (it glows while the boss calls); Enemy/1118Beacon: the beacon it throws at a spawn
point, a violet flare with a gold core; Enemy/1118BeaconRing: the turning ring around a beacon
that has landed."""
import math

from style import P, Svg, write


def lamp():
    s = Svg(0.32, 0.32)
    c = s.w / 2
    s.circle(c + 2, c + 2, 12, P["ink"], opacity=0.28)
    s.circle(c, c, 12, P["goldDark"], stroke=P["gold"], width=3)
    s.circle(c, c, 8, s.radial(P["orangeLight"], P["orange"]))
    s.ellipse(c - 3, c - 3, 3.5, 2.2, P["white"], opacity=0.8)
    return s


def mast():
    s = Svg(0.5, 0.5)
    c = s.w / 2
    for k in range(3):
        a = math.radians(90 + k * 120)
        s.line(c, c, c + 20 * math.cos(a), c + 20 * math.sin(a), P["gold"], width=4)
    s.circle(c + 2, c + 2, 13, P["ink"], opacity=0.28)
    s.circle(c, c, 13, s.radial(P["violetLight"], P["violetDark"]), stroke=P["gold"], width=3)
    s.circle(c, c, 5, P["white"], opacity=0.85)
    s.path("M%.1f %.1f A9 9 0 0 1 %.1f %.1f" % (c - 9, c, c, c - 9), None, stroke=P["violetLight"], width=2)
    return s


def beacon():
    s = Svg(0.5, 0.5)
    c = s.w / 2
    s.circle(c, c, 23, P["violet"], opacity=0.35)
    for k in range(4):
        a = math.radians(45 + k * 90)
        s.poly([(c + 8 * math.cos(a - 0.5), c + 8 * math.sin(a - 0.5)),
                (c + 22 * math.cos(a), c + 22 * math.sin(a)),
                (c + 8 * math.cos(a + 0.5), c + 8 * math.sin(a + 0.5))], P["violetLight"], opacity=0.9)
    s.circle(c, c, 11, s.radial(P["goldLight"], P["gold"]), stroke=P["ink"], width=4)
    s.circle(c - 3, c - 3, 3, P["white"], opacity=0.9)
    return s


def beacon_ring():
    s = Svg(0.8, 0.8)
    c = s.w / 2
    s.circle(c, c, 36, None, stroke=P["violetLight"], width=4, opacity=0.75)
    for k in range(6):
        a = math.radians(k * 60)
        x, y = c + 36 * math.cos(a), c + 36 * math.sin(a)
        s.circle(x, y, 4.5, P["gold"], stroke=P["ink"], width=2)
    return s


def make_all():
    return [write("Enemy/1119Lamp", lamp()), write("Enemy/1118Mast", mast()),
            write("Enemy/1118Beacon", beacon()), write("Enemy/1118BeaconRing", beacon_ring())]
