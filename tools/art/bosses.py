"""The bosses' and equipped enemies' extra pictures, in the house style.

Enemy/HealCharge<k>: the healer's charge light, k of four quarters lit; Enemy/Shield: the shield
bubble (tinted by the game); Enemy/1131TurretLock: the lock enemy's turret while it sends a ring
(barrel toward +x, as its plain turret); Attack/LockRing: the growing lock ring. Enemy/1130MiniGun,
Enemy/1130Launcher, Enemy/1130Laser: boss 1130's gun parts seen from above, barrel toward +x;
Enemy/1130Wreck: the smoking stump a destroyed part leaves; Enemy/1133Gun: a beam gun of the
laser-rocket boss."""
import math

import attacks
import enemies
from style import P, Svg, write


def heal_charge(k):
    s = Svg(0.36, 0.36)
    c = s.w / 2
    s.circle(c, c, 15, P["greenDark"], stroke=P["ink"], width=3)
    for q in range(4):
        a0 = math.radians(q * 90 - 90)
        a1 = math.radians(q * 90)
        lit = q < k
        x0, y0 = c + 13 * math.cos(a0), c + 13 * math.sin(a0)
        x1, y1 = c + 13 * math.cos(a1), c + 13 * math.sin(a1)
        d = "M%.1f %.1f L%.1f %.1f A13 13 0 0 1 %.1f %.1f Z" % (c, c, x0, y0, x1, y1)
        s.path(d, P["greenLight"] if lit else P["green"], opacity=0.95 if lit else 0.5)
    s.rect(c - 3, c - 9, 6, 18, P["white"], rx=2)
    s.rect(c - 9, c - 3, 18, 6, P["white"], rx=2)
    return s


def shield():
    s = Svg(1.3, 1.3)
    c = s.w / 2
    s.circle(c, c, c - 3, s.radial(P["foam"], P["blue"]), opacity=0.3)
    s.circle(c, c, c - 4, None, stroke=P["blueLight"], width=5, opacity=0.9)
    s.ellipse(c - 24, c - 30, 18, 9, P["white"], opacity=0.45)
    return s


def lock_turret():
    s = enemies.turret_svg(1131)
    c = s.w / 2
    s.circle(c, c, s.w * 0.12, P["violetLight"], opacity=0.8)
    s.circle(c + s.w * 0.44, c, 8, P["violetLight"], opacity=0.9)
    s.circle(c + s.w * 0.44, c, 4, P["white"])
    return s


def mini_gun():
    s = Svg(0.42, 0.42)
    c = s.w / 2
    for dy in (-6, 6):
        s.rect(c, c + dy - 3, 19, 6, P["steelDark"], rx=2, stroke=P["ink"], width=2)
    s.circle(c, c, 13, s.radial(P["redLight"], P["redDark"]), stroke=P["ink"], width=3)
    s.circle(c - 3, c - 3, 4, P["redLight"], opacity=0.8)
    return s


def launcher():
    s = Svg(0.4, 0.4)
    c = s.w / 2
    s.rect(c - 15, c - 15, 30, 30, s.grad(P["oliveLight"], P["oliveDark"]), rx=5, stroke=P["ink"], width=3)
    for dx in (-7, 7):
        for dy in (-7, 7):
            s.circle(c + dx, c + dy, 4.5, P["ink"])
            s.circle(c + dx, c + dy, 2, P["crimson"])
    return s


def laser():
    s = Svg(0.38, 0.38)
    c = s.w / 2
    s.rect(c, c - 4, 18, 8, P["violetDark"], rx=3, stroke=P["ink"], width=2)
    s.circle(c, c, 12, s.radial(P["violetLight"], P["violetDark"]), stroke=P["ink"], width=3)
    s.circle(c + 17, c, 3.5, P["white"])
    return s


def wreck():
    s = Svg(0.42, 0.42)
    c = s.w / 2
    s.circle(c, c, 12, P["stoneDark"], stroke=P["ink"], width=3)
    s.circle(c + 3, c - 4, 9, P["greyDark"], opacity=0.7)
    s.circle(c - 5, c + 2, 6, P["grey"], opacity=0.6)
    s.circle(c, c, 4, P["orange"], opacity=0.8)
    return s


def side_gun():
    s = Svg(0.46, 0.46)
    c = s.w / 2
    s.rect(c - 4, c - 5, 25, 10, P["violetDark"], rx=3, stroke=P["ink"], width=2)
    s.rect(c - 16, c - 14, 24, 28, s.grad(P["steelLight"], P["steelDark"]), rx=6, stroke=P["ink"], width=3)
    s.circle(c - 4, c, 7, P["violetLight"], stroke=P["ink"], width=2)
    s.circle(c + 21, c, 3.5, P["white"])
    return s


def make_all():
    made = [write("Enemy/HealCharge%d" % k, heal_charge(k)) for k in range(4)]
    made += [write("Enemy/Shield", shield()), write("Enemy/1131TurretLock", lock_turret()),
             write("Attack/LockRing", attacks.ring("violet", "violetLight")),
             write("Enemy/1130MiniGun", mini_gun()), write("Enemy/1130Launcher", launcher()),
             write("Enemy/1130Laser", laser()), write("Enemy/1130Wreck", wreck()),
             write("Enemy/1133Gun", side_gun())]
    return made
