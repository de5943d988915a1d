"""Cannons, battle items and their battle-bar pieces, in the house style (top-down, facing +x).

Cannon/Cannon<k>: the placed cannon of kind k (0.9 square), a round base with its kind's turret;
Cannon/Icon<k>: the same cannon on a battle-bar slot; Cannon/Ranger: the range ring (radius 1 at
scale 1, tinted white or red by the game); Item/Item<n>: the battle items; Map/LandSlotPower and
Map/LandSlotRanger: the power slots; UI/BtnCannon: the plain bar tile the cannon icon sits on;
UI/BtnItemSlot, UI/BtnItemFree111/112 and UI/EfxObjChoosed: the item slots, free-item buttons and
the selection marker."""
from style import P, SHADOW, SHADOW_ALPHA, Svg, write

# kind -> (colour, barrels, barrel look)
KINDS = {
    1: ("steel", 2, "gun"),        # machine gun
    2: ("blue", 1, "nozzle"),      # slow (snow)
    3: ("violet", 1, "lens"),      # laser
    4: ("olive", 2, "tube"),       # rocket
    5: ("orange", 1, "nozzle"),    # burn fire
    6: ("gold", 1, "coil"),        # lightning
    7: ("navy", 1, "mortar"),      # slow bomb
    8: ("green", 0, "cross"),      # support (heals)
    9: ("violet", 3, "lens"),      # multi laser
    10: ("gold", 2, "coil"),       # lightning gun
    106: ("crimson", 1, "coil"),   # item 6's cannon
}


def cannon(kind, size=0.9, shadow=True):
    col, barrels, look = KINDS[kind]
    s = Svg(size, size)
    w = s.w
    c = w / 2
    k = w / 90.0  # drawn for 90 units, scaled to the size
    if shadow:
        s.circle(c + SHADOW, c + SHADOW, 38 * k, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, 38 * k, s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"])
    for i in range(barrels):
        dy = (i - (barrels - 1) / 2.0) * 12 * k
        if look == "tube":
            s.rect(c + 4 * k, c + dy - 7 * k, 36 * k, 14 * k, P["oliveDark"], rx=4 * k, stroke=P["ink"], width=3)
            s.circle(c + 40 * k, c + dy, 5 * k, P["crimson"], stroke=P["ink"], width=2)
        elif look == "mortar":
            s.rect(c + 4 * k, c + dy - 10 * k, 26 * k, 20 * k, P["steelDark"], rx=8 * k, stroke=P["ink"], width=3)
        elif look == "nozzle":
            s.poly([(c + 4 * k, c + dy - 6 * k), (c + 40 * k, c + dy - 11 * k), (c + 40 * k, c + dy + 11 * k),
                    (c + 4 * k, c + dy + 6 * k)], P["steel"], stroke=P["ink"], width=3)
        elif look == "lens":
            s.rect(c + 4 * k, c + dy - 4 * k, 34 * k, 8 * k, P["steelDark"], rx=3 * k, stroke=P["ink"], width=2)
            s.circle(c + 38 * k, c + dy, 5 * k, P["violetLight"], stroke=P["ink"], width=2)
        elif look == "coil":
            s.rect(c + 4 * k, c + dy - 5 * k, 34 * k, 10 * k, P["steelDark"], rx=3 * k, stroke=P["ink"], width=2)
            for j in range(3):
                s.rect(c + (12 + 8 * j) * k, c + dy - 8 * k, 4 * k, 16 * k, P["goldLight"], rx=2 * k)
        else:  # gun
            s.rect(c + 4 * k, c + dy - 4 * k, 38 * k, 8 * k, P["steelDark"], rx=3 * k, stroke=P["ink"], width=2)
    turret = 24 if look != "cross" else 28
    s.circle(c, c, turret * k, s.radial(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    if look == "cross":
        s.rect(c - 5 * k, c - 16 * k, 10 * k, 32 * k, P["white"], rx=3 * k)
        s.rect(c - 16 * k, c - 5 * k, 32 * k, 10 * k, P["white"], rx=3 * k)
    s.circle(c - 8 * k, c - 8 * k, 7 * k, P["white"], opacity=0.35)
    return s


def ring():
    """A thin ring of radius 1 on a faint disc; white so the game's tint gives its colour."""
    s = Svg(2, 2)
    c = s.w / 2
    s.circle(c, c, c - 3, P["white"], opacity=0.18)
    s.circle(c, c, c - 3, None, stroke=P["white"], width=5)
    return s


def item(index):
    s = Svg(0.8, 0.8)
    w = s.w
    c = w / 2
    s.circle(c + SHADOW, c + SHADOW, 30, P["shadow"], opacity=SHADOW_ALPHA)
    if index == 1:  # mines
        for x, y in ((c - 14, c - 14), (c + 14, c - 14), (c - 14, c + 14), (c + 14, c + 14)):
            s.circle(x, y, 11, s.radial(P["oliveLight"], P["oliveDark"]), stroke=P["ink"], width=3)
            s.circle(x, y, 3, P["crimson"])
    elif index in (2, 111):  # bombs
        body = ("steel", "crimson") if index == 2 else ("gold", "crimson")
        s.circle(c, c + 4, 26, s.radial(P[body[0] + "Light"], P[body[0] + "Dark"]), stroke=P["ink"])
        s.rect(c - 6, c - 30, 12, 12, P["steelDark"], rx=3, stroke=P["ink"], width=2)
        s.circle(c + 6, c - 32, 5, P[body[1]])
    elif index == 3:  # ice sweep
        s.poly([(c, c - 30), (c + 26, c), (c, c + 30), (c - 26, c)], s.grad(P["foam"], P["blue"]), stroke=P["ink"])
        s.line(c - 14, c, c + 14, c, P["white"], 4)
        s.line(c, c - 16, c, c + 16, P["white"], 4)
    elif index in (4, 112):  # air strike plane
        col = "navy" if index == 4 else "gold"
        s.poly([(c + 30, c), (c - 6, c - 8), (c - 10, c - 30), (c - 18, c - 30), (c - 16, c - 6), (c - 30, c - 4),
                (c - 30, c + 4), (c - 16, c + 6), (c - 18, c + 30), (c - 10, c + 30), (c - 6, c + 8)],
               s.grad(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    elif index == 5:  # fire sweep
        s.path("M %d %d Q %d %d %d %d Q %d %d %d %d Q %d %d %d %d Z" % (c, c - 30, c + 30, c, c + 10, c + 28, c, c + 20,
                                                                        c - 10, c + 28, c - 30, c, c, c - 30),
               s.grad(P["orangeLight"], P["crimson"]), stroke=P["ink"])
    elif index == 6:  # the cannon it places
        s.circle(c, c, 28, s.radial(P["crimsonLight"], P["crimsonDark"]), stroke=P["ink"])
        s.rect(c, c - 5, 30, 10, P["steelDark"], rx=3, stroke=P["ink"], width=2)
    elif index == 7:  # blade
        for a in ((c - 30, c - 4, c + 30, c + 4), (c - 4, c - 30, c + 4, c + 30)):
            s.rect(a[0], a[1], a[2] - a[0], a[3] - a[1], P["steelLight"], rx=3, stroke=P["ink"], width=3)
        s.circle(c, c, 9, P["gold"], stroke=P["ink"], width=3)
    else:  # storm
        s.circle(c, c, 28, s.radial(P["violetLight"], P["violetDark"]), stroke=P["ink"])
        s.path("M %d %d L %d %d L %d %d L %d %d" % (c + 4, c - 20, c - 8, c + 2, c + 4, c + 2, c - 6, c + 22), None,
               stroke=P["goldLight"], width=5)
    return s


def mine():
    s = Svg(0.3, 0.3)
    c = s.w / 2
    s.circle(c, c, 12, s.radial(P["oliveLight"], P["oliveDark"]), stroke=P["ink"], width=3)
    s.circle(c, c, 4, P["crimson"])
    return s


def power_slot(col):
    """A stone slot with a coloured inlay: crimson for damage, blue for range."""
    s = Svg(1.2, 1.2)
    w = s.w
    s.rect(14 + SHADOW, 14 + SHADOW, w - 28, w - 28, P["shadow"], rx=22, opacity=SHADOW_ALPHA)
    s.rect(14, 14, w - 28, w - 28, s.grad(P["stoneLight"], P["stoneDark"]), rx=22, stroke=P["ink"])
    s.rect(30, 30, w - 60, w - 60, s.grad(P[col + "Light"], P[col + "Dark"]), rx=14, stroke=P["ink"], width=3)
    c = w / 2
    if col == "crimson":
        s.poly([(c, c - 26), (c + 10, c - 4), (c, c + 26), (c - 10, c - 4)], P["white"], opacity=0.8)
    else:
        s.circle(c, c, 20, None, stroke=P["white"], width=5, opacity=0.8)
        s.circle(c, c, 6, P["white"], opacity=0.8)
    return s


def tile(w_units, face="panel", lip="woodLight"):
    s = Svg(w_units, w_units)
    w = s.w
    s.rect(8, 12, w - 16, w - 16, P[lip], rx=14, stroke=P["ink"])
    s.rect(8, 6, w - 16, w - 16, s.grad(P[face], P[face + "Dark"]), rx=14, stroke=P["ink"])
    return s


def free_button(index):
    s = Svg(1, 1)
    w = s.w
    c = w / 2
    col = "gold" if index == 111 else "blue"
    s.circle(c + SHADOW, c + SHADOW, 44, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, 44, s.grad(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    if index == 111:
        s.circle(c, c + 4, 22, s.radial(P["steelLight"], P["steelDark"]), stroke=P["ink"], width=3)
        s.circle(c + 8, c - 20, 5, P["crimson"])
    else:
        s.poly([(c + 26, c), (c - 4, c - 6), (c - 8, c - 24), (c - 14, c - 24), (c - 12, c - 4), (c - 24, c - 3),
                (c - 24, c + 3), (c - 12, c + 4), (c - 14, c + 24), (c - 8, c + 24), (c - 4, c + 6)],
               P["navy"], stroke=P["ink"], width=3)
    return s


def marker():
    """The selection frame around a pressed bar button; white, tinted by the game."""
    s = Svg(1.15, 1.15)
    w = s.w
    s.rect(5, 5, w - 10, w - 10, None, rx=16, stroke=P["white"], width=8)
    for x, y in ((5, 5), (w - 5, 5), (5, w - 5), (w - 5, w - 5)):
        s.circle(x, y, 7, P["white"])
    return s


def make_all():
    made = []
    for kind in KINDS:
        made.append(write("Cannon/Cannon%d" % kind, cannon(kind)))
        if kind <= 10:
            made.append(write("Cannon/Icon%d" % kind, cannon(kind, 0.7, shadow=False)))
    made.append(write("Cannon/Ranger", ring()))
    for index in (1, 2, 3, 4, 5, 6, 7, 8, 111, 112):
        made.append(write("Item/Item%d" % index, item(index)))
    made.append(write("Item/Mine", mine()))
    made.append(write("Map/LandSlotPower", power_slot("crimson")))
    made.append(write("Map/LandSlotRanger", power_slot("blue")))
    made.append(write("UI/BtnCannon", tile(1)))
    made.append(write("UI/BtnItemSlot", tile(0.75, "panel", "wood")))
    for index in (111, 112):
        made.append(write("UI/BtnItemFree%d" % index, free_button(index)))
    made.append(write("UI/EfxObjChoosed", marker()))
    return made
