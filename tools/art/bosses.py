"""The bosses' and equipped enemies' extra pictures, in the house style.

Enemy/HealCharge<k>: the healer's charge light, k of four quarters lit; Enemy/Shield: the shield
bubble (tinted by the game); Enemy/1131TurretLock: the lock enemy's turret while it sends a ring
(barrel toward +x, as its plain turret); Attack/LockRing: the growing lock ring."""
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


def make_all():
    made = [write("Enemy/HealCharge%d" % k, heal_charge(k)) for k in range(4)]
    made += [write("Enemy/Shield", shield()), write("Enemy/1131TurretLock", lock_turret()),
             write("Attack/LockRing", attacks.ring("violet", "violetLight"))]
    return made
