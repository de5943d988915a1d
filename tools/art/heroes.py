"""The battle heroes and their pieces, in the house style (top-down, facing +x).

Hero/Hero<n>: hero n's walking machine (0.9 square), a rounded hull in the hero's colour with its
gun reaching right, also the bar portrait; Hero/Egg: the egg a dead hero hatches from; Hero/EfxReborn:
the ring of light of its hatching; Hero/GunFlash: the muzzle flash; Hero/IdleSign: the "waiting"
bubble over an idle hero; Hero/BarBack and Hero/BarFill: the health bar over its head;
Hero/Skill<n>_1 and Hero/Skill<n>_2: hero n's two skill icons on the battle bar; Hero/Laze: a laser
bolt (one unit long at scale 1, stretched by the game); Hero/BurnFire: hero 3's fire beam (one unit
long along +y from its foot at scale 1, stretched by the game); Hero/Rocket with Hero/RocketTrail; Hero/Blast:
a rocket's impact."""
from style import P, SHADOW, SHADOW_ALPHA, Svg, write

# hero -> (colour, gun look)
HEROES = {
    1: ("steel", "gun"),
    2: ("blue", "lens"),
    3: ("crimson", "blade"),
    4: ("olive", "tube"),
    5: ("violet", "lens"),
    6: ("gold", "tube"),
}


def hero(n, size=0.9):
    col, look = HEROES[n]
    s = Svg(size, size)
    c = s.w / 2
    k = s.w / 90.0
    s.ellipse(c + SHADOW, c + SHADOW, 36 * k, 30 * k, P["shadow"], opacity=SHADOW_ALPHA)
    # legs left and right of the hull
    for dy in (-26, 26):
        s.rect(c - 22 * k, c + dy * k - 7 * k, 30 * k, 14 * k, P["steelDark"], rx=6 * k, stroke=P["ink"], width=3)
    if look == "tube":
        for dy in (-9, 9):
            s.rect(c + 4 * k, c + dy * k - 6 * k, 36 * k, 12 * k, P["oliveDark"], rx=4 * k, stroke=P["ink"], width=3)
            s.circle(c + 40 * k, c + dy * k, 4 * k, P["crimson"], stroke=P["ink"], width=2)
    elif look == "lens":
        s.rect(c + 4 * k, c - 5 * k, 36 * k, 10 * k, P["steelDark"], rx=3 * k, stroke=P["ink"], width=2)
        s.circle(c + 40 * k, c, 6 * k, P["violetLight"], stroke=P["ink"], width=2)
    elif look == "blade":
        s.poly([(c + 6 * k, c - 8 * k), (c + 42 * k, c), (c + 6 * k, c + 8 * k)], P["steelLight"], stroke=P["ink"],
               width=3)
    else:
        for dy in (-6, 6):
            s.rect(c + 4 * k, c + dy * k - 4 * k, 38 * k, 8 * k, P["steelDark"], rx=3 * k, stroke=P["ink"], width=2)
    s.ellipse(c - 4 * k, c, 26 * k, 24 * k, s.radial(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    s.circle(c + 4 * k, c, 8 * k, P["sky"], stroke=P["ink"], width=3)
    s.circle(c - 12 * k, c - 10 * k, 6 * k, P["white"], opacity=0.35)
    return s


def egg():
    s = Svg(0.7, 0.8)
    cx, cy = s.w / 2, s.h / 2
    s.ellipse(cx + SHADOW, cy + SHADOW + 4, 30, 36, P["shadow"], opacity=SHADOW_ALPHA)
    s.ellipse(cx, cy, 30, 36, s.grad(P["goldLight"], P["goldDark"]), stroke=P["ink"])
    s.path("M %g %g l 10 8 l 8 -8 l 10 8" % (cx - 14, cy + 2), "none", stroke=P["ink"], width=3)
    s.ellipse(cx - 9, cy - 14, 7, 10, P["white"], opacity=0.4)
    return s


def efx_reborn():
    s = Svg(1.4, 1.4)
    c = s.w / 2
    s.circle(c, c, 62, "none", stroke=P["goldLight"], width=10, opacity=0.8)
    s.circle(c, c, 44, "none", stroke=P["white"], width=6, opacity=0.6)
    return s


def gun_flash():
    s = Svg(0.3, 0.3)
    c = s.w / 2
    s.poly([(2, c - 8), (c, 2), (s.w - 2, c), (c, s.h - 2), (2, c + 8)], P["goldLight"], stroke=P["orange"], width=2)
    s.circle(c - 2, c, 5, P["white"])
    return s


def idle_sign():
    s = Svg(0.35, 0.35)
    c = s.w / 2
    s.circle(c, c - 2, 14, P["panel"], stroke=P["ink"])
    for dx in (-7, 0, 7):
        s.circle(c + dx, c - 2, 2.5, P["ink"])
    s.poly([(c - 4, c + 10), (c + 4, c + 10), (c - 6, c + 16)], P["panel"], stroke=P["ink"], width=2)
    return s


def bar(fill):
    s = Svg(0.8, 0.14 if not fill else 0.1)
    if fill:
        s.rect(0, 0, s.w, s.h, s.grad(P["greenLight"], P["greenDark"]), rx=3)
    else:
        s.rect(2, 2, s.w - 4, s.h - 4, P["night"], rx=5, stroke=P["ink"], width=4, opacity=0.85)
    return s


def skill_icon(n, which):
    col, _ = HEROES[n]
    s = Svg(0.8, 0.8)
    c = s.w / 2
    s.circle(c, c, 36, s.radial(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    if which == 1:
        s.poly([(c - 16, c + 14), (c + 2, c - 18), (c + 18, c + 14)], P["goldLight"], stroke=P["ink"], width=3)
    else:
        s.circle(c, c, 15, "none", stroke=P["goldLight"], width=6)
        s.circle(c, c, 5, P["goldLight"], stroke=P["ink"], width=2)
    s.circle(c - 12, c - 12, 7, P["white"], opacity=0.35)
    return s


def laze():
    s = Svg(1, 0.08)
    s.rect(0, 0, s.w, s.h, P["violetLight"], rx=4)
    s.rect(0, 2.5, s.w, 3, P["white"], rx=1.5)
    return s


def burn_fire():
    s = Svg(0.3, 1)
    c = s.w / 2
    # Widest at the far end, where the flame spreads; the foot sits at the muzzle (bottom).
    s.poly([(c - 4, s.h), (c + 4, s.h), (s.w - 2, 0), (2, 0)], s.grad(P["goldLight"], P["orange"]), opacity=0.85)
    s.poly([(c - 2, s.h), (c + 2, s.h), (c + 6, 0), (c - 6, 0)], P["white"], opacity=0.55)
    return s


def rocket():
    s = Svg(0.3, 0.12)
    s.rect(2, 2, 22, 8, P["steelLight"], rx=3, stroke=P["ink"], width=2)
    s.poly([(24, 2), (29, 6), (24, 10)], P["crimson"], stroke=P["ink"], width=2)
    return s


def rocket_trail():
    s = Svg(0.3, 0.1)
    s.poly([(0, 5), (30, 1), (30, 9)], s.grad(P["goldLight"], P["orange"], vertical=False), opacity=0.85)
    return s


def blast():
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, 46, s.radial(P["goldLight"], P["orange"]), opacity=0.75)
    s.circle(c, c, 24, P["white"], opacity=0.6)
    return s


def make_all():
    made = []
    for n in HEROES:
        made.append(write("Hero/Hero%d" % n, hero(n)))
        for which in (1, 2):
            made.append(write("Hero/Skill%d_%d" % (n, which), skill_icon(n, which)))
    made.append(write("Hero/Egg", egg()))
    made.append(write("Hero/EfxReborn", efx_reborn()))
    made.append(write("Hero/GunFlash", gun_flash()))
    made.append(write("Hero/IdleSign", idle_sign()))
    made.append(write("Hero/BarBack", bar(False)))
    made.append(write("Hero/BarFill", bar(True)))
    made.append(write("Hero/Laze", laze()))
    made.append(write("Hero/BurnFire", burn_fire()))
    made.append(write("Hero/Rocket", rocket()))
    made.append(write("Hero/RocketTrail", rocket_trail()))
    made.append(write("Hero/Blast", blast()))
    return made
