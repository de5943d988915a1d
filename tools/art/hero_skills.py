"""The heroes' skills and the battle bar's hero group, in the house style.

World pictures (top-down): Hero/SkillArmour, the armour's shield bubble; Hero/SkillBeam and
Hero/SkillBeamRed, the channel beams (one unit long along +y from the foot at scale 1, stretched by
the game); Hero/SkillAura, the ring around a channelling hero; Hero/SkillLaze, a volley bolt (one
unit long along +x); Hero/SkillWait, the volley's charging sign; Hero/SkillRing and
Hero/SkillRingHeal, the growing ring (one unit across at scale 1); Hero/SkillSpark, a particle;
Hero/Fireball and Hero/FireBlast, the fireball and its blast; Hero/Turret and Hero/TurretBase, the
dropped turret (barrel to +x); Hero/Blade, a flying blade; Hero/LightBolt (along +y) and
Hero/LightCharge, the light bolt and its charging glow; Hero/Hand, the hand that follows the finger
while the fireball drop is armed.

Interface: UI/HeroMoveMarker and UI/HeroMoveLine, the move drag's marker and its line to the hero
(one unit long at scale 1); UI/SkillAim, the aiming circle (one unit across at scale 1);
UI/SkillLoad, the reload cover over a skill button; UI/HeroHeartBack and UI/HeroHeartFill, the
hero's health bar on the move button; UI/HeroMoveBadge, the arrows on the move button; UI/HeroLock,
the lock; UI/SkillHint, the arrow of the first map's skill hint; UI/SkillArmed, the ring round an
armed fireball button; UI/HeroPanel, the in-battle hero board."""
from style import P, SHADOW, SHADOW_ALPHA, Svg, star_points, write


def armour():
    s = Svg(1.2, 1.2)
    c = s.w / 2
    s.circle(c, c, 56, s.radial(P["white"], P["blueLight"]), opacity=0.35)
    s.circle(c, c, 56, "none", stroke=P["blue"], width=5, opacity=0.9)
    for i in range(6):
        s.circle(c, c, 40 - i * 6, "none", stroke=P["blueLight"], width=2, opacity=0.25)
    s.ellipse(c - 22, c - 24, 14, 9, P["white"], opacity=0.55)
    return s


def beam(light, mid):
    s = Svg(0.3, 1)
    c = s.w / 2
    s.rect(c - 12, 0, 24, s.h, s.grad(P[light], P[mid], vertical=False), rx=12, opacity=0.7)
    s.rect(c - 5, 0, 10, s.h, P["white"], rx=5, opacity=0.85)
    return s


def aura():
    s = Svg(1.2, 1.2)
    c = s.w / 2
    s.circle(c, c, 54, "none", stroke=P["violetLight"], width=6, opacity=0.7)
    s.circle(c, c, 44, "none", stroke=P["white"], width=3, opacity=0.5)
    for x, y in ((c, 8), (c, s.h - 8), (8, c), (s.w - 8, c)):
        s.circle(x, y, 6, P["goldLight"], opacity=0.9)
    return s


def skill_laze():
    s = Svg(1, 0.1)
    s.rect(0, 0, s.w, s.h, s.grad(P["goldLight"], P["orange"]), rx=5)
    s.rect(0, 3.5, s.w, 3, P["white"], rx=1.5)
    return s


def wait_sign():
    s = Svg(0.6, 0.6)
    c = s.w / 2
    s.circle(c, c, 26, s.radial(P["white"], P["violet"]), opacity=0.75)
    for x, y in ((c, 4), (c, s.h - 4), (4, c), (s.w - 4, c)):
        s.line(c, c, x, y, P["violetLight"], width=3, opacity=0.8)
    s.circle(c, c, 10, P["white"])
    return s


def ring(col):
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, 46, "none", stroke=P[col + "Light"], width=8, opacity=0.9)
    s.circle(c, c, 40, "none", stroke=P["white"], width=3, opacity=0.7)
    s.circle(c, c, 38, P[col], opacity=0.15)
    return s


def spark():
    s = Svg(0.2, 0.2)
    c = s.w / 2
    s.poly(star_points(c, c, 9, 3, n=4), P["goldLight"], stroke=P["orange"], width=1.5)
    return s


def fireball():
    s = Svg(0.35, 0.2)
    s.poly([(0, 10), (20, 2), (20, 18)], s.grad(P["goldLight"], P["orange"], vertical=False), opacity=0.9)
    s.circle(24, 10, 9, s.radial(P["goldLight"], P["crimson"]), stroke=P["ink"], width=2)
    return s


def fire_blast():
    s = Svg(1.2, 1.2)
    c = s.w / 2
    s.poly(star_points(c, c, 58, 34, n=9), s.radial(P["goldLight"], P["crimson"]), opacity=0.85)
    s.circle(c, c, 26, P["goldLight"], opacity=0.9)
    s.circle(c, c, 12, P["white"], opacity=0.8)
    return s


def turret():
    s = Svg(0.7, 0.7)
    c = s.w / 2
    s.rect(c, c - 6, 32, 12, P["steelDark"], rx=3, stroke=P["ink"], width=3)
    s.rect(c + 26, c - 8, 8, 16, P["steel"], rx=2, stroke=P["ink"], width=2)
    s.circle(c, c, 18, s.radial(P["blueLight"], P["blueDark"]), stroke=P["ink"])
    s.circle(c - 5, c - 6, 5, P["white"], opacity=0.4)
    return s


def turret_base():
    s = Svg(0.8, 0.8)
    c = s.w / 2
    s.circle(c + SHADOW, c + SHADOW, 32, P["shadow"], opacity=SHADOW_ALPHA)
    s.poly(star_points(c, c, 34, 27, n=8, rot=-67.5), s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"])
    s.circle(c, c, 20, P["stoneDark"], stroke=P["ink"], width=3)
    return s


def blade():
    s = Svg(0.45, 0.45)
    c = s.w / 2
    s.poly(star_points(c, c, 21, 8, n=4, rot=-45), s.grad(P["steelLight"], P["steel"]), stroke=P["ink"], width=3)
    s.circle(c, c, 5, P["crimson"], stroke=P["ink"], width=2)
    return s


def light_bolt():
    s = Svg(0.4, 1.2)
    c = s.w / 2
    pts = [(c + 4, 0), (c - 12, 58), (c + 2, 58), (c - 6, s.h), (c + 14, 50), (c, 50), (c + 10, 0)]
    s.poly(pts, s.grad(P["white"], P["violetLight"]), stroke=P["violet"], width=3)
    return s


def light_charge():
    s = Svg(0.9, 0.9)
    c = s.w / 2
    s.circle(c, c, 42, s.radial(P["white"], P["violetLight"]), opacity=0.45)
    s.circle(c, c, 42, "none", stroke=P["violet"], width=4, opacity=0.8)
    return s


def hand():
    s = Svg(0.6, 0.6)
    s.ellipse(34 + SHADOW, 40 + SHADOW, 16, 14, P["shadow"], opacity=SHADOW_ALPHA)
    s.rect(22, 6, 12, 32, P["panel"], rx=6, stroke=P["ink"], width=3)
    s.rect(20, 30, 30, 24, P["panel"], rx=9, stroke=P["ink"], width=3)
    s.circle(28, 8, 3, P["crimsonLight"])
    return s


def move_marker():
    s = Svg(0.6, 0.6)
    c = s.w / 2
    s.circle(c, c, 26, "none", stroke=P["green"], width=5)
    s.circle(c, c, 14, P["greenLight"], stroke=P["ink"], width=3)
    s.circle(c, c, 5, P["white"])
    return s


def move_line():
    s = Svg(0.06, 1)
    for y in range(0, 100, 20):
        s.rect(0, y, s.w, 12, P["greenLight"], rx=3, opacity=0.85)
    return s


def aim():
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, 47, P["crimson"], opacity=0.12)
    s.circle(c, c, 47, "none", stroke=P["crimsonLight"], width=3, opacity=0.9)
    for x1, y1, x2, y2 in ((c, c - 14, c, c - 4), (c, c + 4, c, c + 14), (c - 14, c, c - 4, c), (c + 4, c, c + 14, c)):
        s.line(x1, y1, x2, y2, P["crimsonLight"], width=3)
    return s


def load_cover():
    s = Svg(0.8, 0.8)
    s.rect(4, 4, s.w - 8, s.h - 8, P["night"], rx=14, opacity=0.6)
    return s


def heart_bar(fill):
    s = Svg(0.9, 0.12)
    if fill:
        s.rect(0, 0, s.w, s.h, s.grad(P["greenLight"], P["green"]), rx=5)
    else:
        s.rect(0, 0, s.w, s.h, P["night"], rx=5, stroke=P["ink"], width=2, opacity=0.8)
    return s


def move_badge():
    s = Svg(0.35, 0.35)
    c = s.w / 2
    s.circle(c, c, 15, s.grad(P["greenLight"], P["greenDark"]), stroke=P["ink"], width=3)
    s.poly([(c - 8, c + 4), (c, c - 8), (c + 8, c + 4)], P["white"])
    return s


def lock():
    s = Svg(0.5, 0.5)
    c = s.w / 2
    s.rect(c - 9, c - 18, 18, 22, "none", stroke=P["ink"], width=5, rx=9)
    s.rect(c - 15, c - 4, 30, 22, s.grad(P["goldLight"], P["goldDark"]), rx=5, stroke=P["ink"], width=4)
    return s


def hint():
    s = Svg(0.6, 0.6)
    c = s.w / 2
    s.poly([(c - 14, 4), (c + 14, 4), (c + 14, 30), (c + 26, 30), (c, s.h - 4), (c - 26, 30), (c - 14, 30)],
           s.grad(P["goldLight"], P["orange"]), stroke=P["ink"], width=4)
    return s


def armed_ring():
    s = Svg(0.95, 0.95)
    c = s.w / 2
    s.circle(c, c, 44, "none", stroke=P["goldLight"], width=6, opacity=0.9)
    s.circle(c, c, 38, "none", stroke=P["orange"], width=3, opacity=0.8)
    return s


def panel():
    s = Svg(4.6, 5.6)
    s.rect(10 + SHADOW, 10 + SHADOW, s.w - 20, s.h - 20, P["shadow"], rx=24, opacity=SHADOW_ALPHA)
    s.rect(10, 10, s.w - 20, s.h - 20, P["wood"], rx=24, stroke=P["ink"], width=6)
    s.rect(24, 24, s.w - 48, s.h - 48, s.grad(P["panel"], P["panelDark"]), rx=18, stroke=P["ink"], width=3)
    return s


def make_all():
    pics = {
        "Hero/SkillArmour": armour(), "Hero/SkillBeam": beam("blueLight", "blue"),
        "Hero/SkillBeamRed": beam("goldLight", "crimson"), "Hero/SkillAura": aura(),
        "Hero/SkillLaze": skill_laze(), "Hero/SkillWait": wait_sign(), "Hero/SkillRing": ring("violet"),
        "Hero/SkillRingHeal": ring("green"), "Hero/SkillSpark": spark(), "Hero/Fireball": fireball(),
        "Hero/FireBlast": fire_blast(), "Hero/Turret": turret(), "Hero/TurretBase": turret_base(),
        "Hero/Blade": blade(), "Hero/LightBolt": light_bolt(), "Hero/LightCharge": light_charge(),
        "Hero/Hand": hand(), "UI/HeroMoveMarker": move_marker(), "UI/HeroMoveLine": move_line(),
        "UI/SkillAim": aim(), "UI/SkillLoad": load_cover(), "UI/HeroHeartBack": heart_bar(False),
        "UI/HeroHeartFill": heart_bar(True), "UI/HeroMoveBadge": move_badge(), "UI/HeroLock": lock(),
        "UI/SkillHint": hint(), "UI/SkillArmed": armed_ring(), "UI/HeroPanel": panel(),
    }
    return [write(name, svg) for name, svg in pics.items()]


if __name__ == "__main__":
    make_all()
