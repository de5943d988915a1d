"""The enemy army: one body picture per enemy id of the stats table (and a separate turret for the
enemies that aim at cannons), drawn top-down facing +x (right), pivot at the picture's centre.

Families share a drawer (walker, wheeled or tracked vehicle, boat, plane, helicopter, drone,
blimp); the table below gives each id its family, size, colours and parts so that every kind reads
apart at phone size: size grows with the enemy's strength, bosses carry gold trim and violet.
"""
import math

from style import P, OUTLINE, SHADOW, SHADOW_ALPHA, Svg, write

# Colour sets: (main, dark, light)
C = {k: (P[k], P[k + "Dark"], P[k + "Light"]) for k in ("red", "olive", "sand", "steel", "navy", "violet", "gold")}

# id: (family, length, width, colours, options)
# length/width in world units; options: turret (separate turning turret: barrel kind), top (a fixed
# turret drawn on the body), wheels, boss, extra.
LAND = {
    111: ("walker", 0.5, 0.5, "olive", {}),
    112: ("walker", 0.54, 0.54, "red", {"gun": "long", "helmet": "steel"}),
    113: ("walker", 0.56, 0.56, "sand", {"gun": "rocket", "pack": True}),
    114: ("wheeled", 0.6, 0.4, "sand", {"wheels": 2, "top": "mg"}),
    115: ("wheeled", 0.66, 0.44, "olive", {"wheels": 3, "top": "mg", "hatch": True}),
    116: ("tracked", 0.66, 0.48, "olive", {"top": "gun"}),
    117: ("tracked", 0.7, 0.5, "red", {"top": "gun"}),
    118: ("tracked", 0.72, 0.52, "steel", {"top": "double"}),
    119: ("tracked", 0.74, 0.5, "sand", {"top": "long"}),
    1110: ("tracked", 0.76, 0.54, "navy", {"top": "gun", "skirt": True}),
    1111: ("wheeled", 0.78, 0.5, "red", {"wheels": 4, "top": "rockets"}),
    1112: ("tracked", 0.8, 0.56, "steel", {"top": "long", "skirt": True}),
    1113: ("wheeled", 0.8, 0.54, "violet", {"wheels": 4, "top": "gun"}),
    1114: ("tracked", 0.84, 0.58, "red", {"top": "double", "skirt": True}),
    1115: ("tracked", 0.88, 0.6, "olive", {"top": "double", "skirt": True, "hatch": True}),
    1116: ("tracked", 1.25, 0.85, "red", {"turret": "double", "boss": True, "skirt": True}),
    1117: ("bike", 0.5, 0.26, "red", {}),
    1118: ("tracked", 1.35, 0.95, "steel", {"top": "long", "boss": True, "skirt": True, "extra": "plates"}),
    1119: ("tracked", 1.4, 1.0, "olive", {"top": "double", "boss": True, "skirt": True, "extra": "plates"}),
    1120: ("tracked", 1.4, 0.95, "sand", {"turret": "rockets", "boss": True, "skirt": True}),
    1121: ("mech", 1.25, 1.1, "navy", {"turret": "gatling", "boss": True}),
    1122: ("wheeled", 0.52, 0.34, "sand", {"wheels": 2}),
    1123: ("truck", 0.66, 0.4, "red", {"bomb": True}),
    1124: ("walker", 0.44, 0.44, "red", {}),
    1125: ("wheeled", 1.35, 0.8, "violet", {"wheels": 5, "boss": True, "extra": "doors"}),
    1126: ("tracked", 1.35, 0.95, "navy", {"turret": "gatling", "boss": True, "skirt": True}),
    1127: ("tracked", 1.3, 0.95, "violet", {"turret": "dish", "boss": True, "skirt": True}),
    1128: ("bunker", 0.8, 0.8, "steel", {"turret": "gun"}),
    1129: ("fortress", 1.6, 1.6, "steel", {"top": "double", "boss": True}),
    1130: ("tracked", 1.6, 1.1, "red", {"turret": "double", "boss": True, "skirt": True, "extra": "plates"}),
    1131: ("tracked", 1.6, 1.15, "olive", {"turret": "long", "boss": True, "skirt": True, "extra": "plates"}),
    1132: ("tracked", 1.75, 1.3, "steel", {"turret": "double", "boss": True, "skirt": True, "extra": "plates"}),
    1133: ("mech", 1.7, 1.5, "violet", {"turret": "laser", "boss": True}),
}

SEA = {
    221: ("boat", 0.8, 0.36, "steel", {}),
    222: ("boat", 0.88, 0.4, "olive", {"top": "mg"}),
    223: ("boat", 1.6, 0.72, "violet", {"boss": True, "extra": "deck"}),
    224: ("boat", 1.5, 0.64, "navy", {"turret": "laser", "boss": True}),
    225: ("boat", 0.95, 0.42, "red", {"turret": "gun"}),
    226: ("boat", 1.0, 0.44, "steel", {"turret": "double"}),
    227: ("boat", 1.02, 0.44, "sand", {"turret": "rockets"}),
    228: ("boat", 1.08, 0.48, "navy", {"turret": "long"}),
    229: ("boat", 1.1, 0.5, "red", {"turret": "double", "cabin2": True}),
}

AIR = {
    331: ("drone", 0.5, 0.5, "steel", {}),
    332: ("blimp", 1.6, 0.8, "violet", {"boss": True}),
    333: ("plane", 0.62, 0.62, "red", {}),
    334: ("heli", 0.66, 0.66, "olive", {}),
    335: ("plane", 0.72, 0.8, "steel", {"engines": 2}),
    336: ("heli", 0.74, 0.74, "navy", {"pods": True}),
    337: ("plane", 0.56, 0.5, "sand", {"swept": True}),
    338: ("plane", 0.82, 0.96, "olive", {"engines": 4}),
    339: ("drone", 1.3, 1.3, "violet", {"turret": "gun", "boss": True}),
    3310: ("plane", 1.6, 1.7, "navy", {"engines": 4, "turret": "laser", "boss": True}),
    3311: ("heli", 1.4, 1.4, "red", {"turret": "gatling", "boss": True, "pods": True}),
}

ALL = {**LAND, **SEA, **AIR}


def size_of(enemy_id):
    """(length, width) in world units of the body picture."""
    fam, length, width, _, _ = ALL[enemy_id]
    return length, width


# ---- parts ----

def shadow(s, shape, *args, lift=SHADOW):
    getattr(s, shape)(*[a + (lift if i < 2 else 0) for i, a in enumerate(args)], fill=P["shadow"], opacity=SHADOW_ALPHA)


def trim(s, boss):
    return P["gold"] if boss else P["ink"]


def barrel(s, x0, y, length, thick, col, kind):
    dark = P["steelDark"]
    if kind in ("gun", "long"):
        s.rect(x0, y - thick / 2, length, thick, dark, rx=thick / 3, stroke=P["ink"], width=OUTLINE * 0.75)
        s.rect(x0 + length - thick * 1.2, y - thick * 0.7, thick * 1.2, thick * 1.4, dark, rx=2, stroke=P["ink"], width=OUTLINE * 0.75)
    elif kind == "double":
        for dy in (-thick * 0.75, thick * 0.75):
            s.rect(x0, y + dy - thick / 2, length, thick, dark, rx=thick / 3, stroke=P["ink"], width=OUTLINE * 0.75)
    elif kind == "mg":
        s.rect(x0, y - thick / 3, length, thick / 1.5, P["ink"], rx=2)
    elif kind == "gatling":
        for dy in (-thick, 0, thick):
            s.rect(x0, y + dy - thick / 3, length, thick / 1.5, dark, rx=2, stroke=P["ink"], width=OUTLINE * 0.5)
        s.rect(x0 + length * 0.3, y - thick * 1.4, thick, thick * 2.8, P["steel"], rx=3, stroke=P["ink"], width=OUTLINE * 0.6)
    elif kind == "rockets":
        w = length * 0.7
        s.rect(x0 - w * 0.3, y - thick * 1.6, w, thick * 3.2, col[0], rx=4, stroke=P["ink"], width=OUTLINE * 0.8)
        for i in range(3):
            yy = y - thick * 1.05 + i * thick * 1.05
            s.circle(x0 - w * 0.3 + w - thick * 0.6, yy, thick * 0.4, P["ink"])
            s.circle(x0 - w * 0.3 + w * 0.45, yy, thick * 0.4, P["ink"])
    elif kind == "laser":
        s.rect(x0, y - thick * 0.45, length, thick * 0.9, P["steelLight"], rx=thick * 0.4, stroke=P["ink"], width=OUTLINE * 0.75)
        s.rect(x0 + length * 0.35, y - thick * 0.8, length * 0.18, thick * 1.6, P["violet"], rx=3, stroke=P["ink"], width=OUTLINE * 0.6)
        s.circle(x0 + length, y, thick * 0.55, P["quarn"], stroke=P["ink"], width=OUTLINE * 0.6)
    elif kind == "dish":
        s.ellipse(x0 + length * 0.55, y, length * 0.3, thick * 2.2, P["steelLight"], stroke=P["ink"], width=OUTLINE * 0.8)
        s.line(x0, y, x0 + length * 0.9, y, P["ink"], OUTLINE)
        s.circle(x0 + length * 0.9, y, thick * 0.45, P["quarn"], stroke=P["ink"], width=OUTLINE * 0.5)


def turret_top(s, cx, cy, r, col, kind, boss=False, reach=None):
    """A turret seen from above: its ring, its barrel(s) toward +x."""
    reach = reach if reach is not None else r * 2.0
    thick = max(6.0, r * 0.32)
    long_factor = 1.3 if kind == "long" else 1.0
    barrel(s, cx + r * 0.5, cy, reach * long_factor - r * 0.5, thick, col, kind)
    s.circle(cx + SHADOW * 0.6, cy + SHADOW * 0.6, r, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(cx, cy, r, s.radial(col[2], col[0]), stroke=trim(s, boss), width=OUTLINE)
    s.circle(cx - r * 0.25, cy - r * 0.1, r * 0.35, col[1], stroke=P["ink"], width=OUTLINE * 0.5)


def body_rect(s, x, y, w, h, col, boss, rx=10):
    s.rect(x + SHADOW, y + SHADOW, w, h, P["shadow"], rx=rx, opacity=SHADOW_ALPHA)
    s.rect(x, y, w, h, s.grad(col[2], col[1]), rx=rx, stroke=trim(s, boss) if boss else P["ink"], width=OUTLINE)


# ---- families ----

def walker(s, L, W, col, o):
    """A foot soldier from above: shoulders, helmet, the weapon held forward."""
    cx, cy = s.w / 2, s.h / 2
    r = s.w * 0.34
    ink = OUTLINE * 0.75
    s.ellipse(cx + SHADOW, cy + SHADOW, r * 0.6, r * 0.95, P["shadow"], opacity=SHADOW_ALPHA)
    if o.get("pack"):
        s.rect(cx - r * 0.95, cy - r * 0.45, r * 0.5, r * 0.9, P["earthDark"], rx=4, stroke=P["ink"], width=ink)
    gun = o.get("gun", "rifle")
    if gun == "rocket":
        s.rect(cx - r * 0.5, cy + r * 0.25, r * 1.9, r * 0.38, P["steelDark"], rx=5, stroke=P["ink"], width=ink)
    else:
        s.rect(cx, cy + r * 0.32 - 3.5, r * (1.45 if gun == "long" else 1.2), 7, P["ink"], rx=2)
    s.ellipse(cx, cy, r * 0.55, r * 0.92, s.grad(col[2], col[0]), stroke=P["ink"], width=ink)
    helmet = P[o["helmet"]] if o.get("helmet") else col[1]
    s.circle(cx + r * 0.05, cy, r * 0.42, s.radial(P["steelLight"] if o.get("helmet") else col[2], helmet),
             stroke=P["ink"], width=ink)
    s.circle(cx - r * 0.08, cy - r * 0.14, r * 0.12, P["white"], opacity=0.55)


def wheels(s, x, y, w, h, n, tw, th):
    for i in range(n):
        wx = x + w * (0.12 + 0.76 * (i / max(1, n - 1) if n > 1 else 0.5)) - tw / 2
        for wy in (y - th * 0.55, y + h - th * 0.45):
            s.rect(wx, wy, tw, th, P["ink"], rx=th * 0.35)
            s.rect(wx + tw * 0.2, wy + th * 0.25, tw * 0.6, th * 0.2, P["steelDark"], rx=2)


def tracks(s, x, y, w, h, th):
    for ty in (y - th * 0.3, y + h - th * 0.7):
        s.rect(ty * 0 + x - 4, ty, w + 8, th, P["ink"], rx=th * 0.4)
        n = int(w / 14)
        for i in range(n):
            s.rect(x + i * (w / n) + 2, ty + 3, 5, th - 6, P["steelDark"], rx=1)


def wheeled(s, L, W, col, o):
    m = 8
    x, y, w, h = m, s.h * 0.18, s.w - 2 * m, s.h * 0.64
    wheels(s, x, y, w, h, o.get("wheels", 2), s.w * 0.15, s.h * 0.2)
    body_rect(s, x, y, w, h, col, o.get("boss"), rx=h * 0.3)
    # windscreen at the front, engine grille at the back
    s.rect(x + w * 0.68, y + h * 0.18, w * 0.1, h * 0.64, P["sky"], rx=4, stroke=P["ink"], width=OUTLINE * 0.75)
    for i in range(3):
        s.line(x + w * 0.06 + i * 7, y + h * 0.25, x + w * 0.06 + i * 7, y + h * 0.75, col[1], 3)
    if o.get("hatch"):
        s.circle(x + w * 0.3, y + h * 0.5, h * 0.16, col[1], stroke=P["ink"], width=OUTLINE * 0.75)
    if o.get("extra") == "doors":
        for i in range(4):
            s.rect(x + w * (0.12 + i * 0.14), y + 6, w * 0.1, h - 12, col[1], rx=3, stroke=P["gold"], width=2)
    if o.get("top"):
        turret_top(s, x + w * 0.45, y + h * 0.5, h * 0.3, col, o["top"], o.get("boss"), reach=w * 0.55)


def tracked(s, L, W, col, o):
    m = 8
    x, y, w, h = m, s.h * 0.06, s.w - 2 * m, s.h * 0.88
    th = h * 0.24
    tracks(s, x, y, w, h, th)
    hx, hy, hw, hh = x + w * 0.04, y + th * 0.55, w * 0.92, h - th * 1.1
    body_rect(s, hx, hy, hw, hh, col, o.get("boss"), rx=hh * 0.18)
    if o.get("skirt"):
        for sy in (hy + 3, hy + hh - 9):
            s.rect(hx + hw * 0.06, sy, hw * 0.88, 6, col[1], rx=3)
    if o.get("extra") == "plates":
        for i in range(3):
            s.rect(hx + hw * (0.08 + i * 0.12), hy + hh * 0.2, hw * 0.08, hh * 0.6, col[1], rx=3, stroke=P["gold"], width=2)
    # exhaust at the back
    s.rect(hx + 4, hy + hh * 0.3, 8, hh * 0.4, P["steelDark"], rx=3)
    if o.get("boss"):
        s.rect(hx + hw * 0.82, hy + hh * 0.15, hw * 0.1, hh * 0.7, P["gold"], rx=4, stroke=P["ink"], width=OUTLINE * 0.6)
    if o.get("top"):
        turret_top(s, hx + hw * 0.45, hy + hh * 0.5, hh * 0.32, col, o["top"], o.get("boss"), reach=hw * 0.62)


def bike(s, L, W, col, o):
    cy = s.h / 2
    s.rect(6, cy - 5, s.w - 12, 10, P["ink"], rx=5)
    s.ellipse(s.w * 0.12, cy, 10, 6, P["ink"])
    s.ellipse(s.w * 0.86, cy, 10, 6, P["ink"])
    s.ellipse(s.w * 0.5 + SHADOW, cy + SHADOW, s.w * 0.3, s.h * 0.3, P["shadow"], opacity=SHADOW_ALPHA)
    s.ellipse(s.w * 0.5, cy, s.w * 0.3, s.h * 0.28, s.grad(col[2], col[1]), stroke=P["ink"])
    s.line(s.w * 0.68, cy - s.h * 0.38, s.w * 0.68, cy + s.h * 0.38, P["ink"], 5)
    s.circle(s.w * 0.42, cy, s.h * 0.22, s.radial(P["steelLight"], P["steelDark"]), stroke=P["ink"])


def truck(s, L, W, col, o):
    m = 6
    x, y, w, h = m, s.h * 0.16, s.w - 2 * m, s.h * 0.68
    wheels(s, x, y, w, h, 3, s.w * 0.14, s.h * 0.2)
    body_rect(s, x, y, w * 0.66, h, (P["steel"], P["steelDark"], P["steelLight"]), False, rx=6)
    body_rect(s, x + w * 0.7, y + 2, w * 0.3, h - 4, col, False, rx=h * 0.25)
    s.rect(x + w * 0.86, y + h * 0.18, w * 0.08, h * 0.64, P["sky"], rx=3, stroke=P["ink"], width=OUTLINE * 0.75)
    if o.get("bomb"):
        bx, by, br = x + w * 0.33, y + h * 0.5, h * 0.3
        s.circle(bx, by, br, s.radial(P["greyDark"], P["night"]), stroke=P["ink"])
        s.line(bx + br * 0.6, by - br * 0.6, bx + br * 1.1, by - br * 1.05, P["orange"], 4)
        s.circle(bx + br * 1.15, by - br * 1.1, 4, P["gold"])
        s.circle(bx - br * 0.35, by - br * 0.35, br * 0.2, P["white"], opacity=0.4)


def mech(s, L, W, col, o):
    cx, cy = s.w / 2, s.h / 2
    # feet, left and right
    for dy in (-1, 1):
        s.rect(cx - s.w * 0.22, cy + dy * s.h * 0.3 - s.h * 0.09, s.w * 0.46, s.h * 0.18, P["steelDark"], rx=10, stroke=P["ink"])
    s.circle(cx + SHADOW * 2, cy + SHADOW * 2, s.w * 0.3, P["shadow"], opacity=SHADOW_ALPHA)
    s.ellipse(cx, cy, s.w * 0.28, s.h * 0.36, s.grad(col[2], col[1]), stroke=P["gold"] if o.get("boss") else P["ink"])
    s.ellipse(cx - s.w * 0.14, cy, s.w * 0.1, s.h * 0.22, col[1], stroke=P["ink"], width=OUTLINE * 0.75)
    for dy in (-1, 1):
        s.circle(cx, cy + dy * s.h * 0.34, s.w * 0.08, P["gold"], stroke=P["ink"], width=OUTLINE * 0.75)


def bunker(s, L, W, col, o):
    cx, cy = s.w / 2, s.h / 2
    pts = [(cx + math.cos(math.radians(a)) * s.w * 0.44, cy + math.sin(math.radians(a)) * s.h * 0.44) for a in range(0, 360, 45)]
    s.poly([(x + SHADOW, y + SHADOW) for x, y in pts], P["shadow"], opacity=SHADOW_ALPHA)
    s.poly(pts, s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"])
    inner = [(cx + (x - cx) * 0.7, cy + (y - cy) * 0.7) for x, y in pts]
    s.poly(inner, P["stone"], stroke=P["stoneDark"], width=3)
    for x, y in pts:
        s.circle(cx + (x - cx) * 0.85, cy + (y - cy) * 0.85, 4, P["stoneDark"])


def fortress(s, L, W, col, o):
    m = 10
    x, y, w, h = m, m, s.w - 2 * m, s.h - 2 * m
    body_rect(s, x, y, w, h, (P["stone"], P["stoneDark"], P["stoneLight"]), True, rx=18)
    for cx, cy in ((x + 18, y + 18), (x + w - 18, y + 18), (x + 18, y + h - 18), (x + w - 18, y + h - 18)):
        s.circle(cx, cy, 24, s.radial(P["stoneLight"], P["stoneDark"]), stroke=P["ink"])
        s.circle(cx, cy, 10, P["redDark"], stroke=P["ink"], width=2)
    s.rect(x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.6, P["steel"], rx=12, stroke=P["gold"], width=OUTLINE)
    turret_top(s, x + w * 0.5, y + h * 0.5, w * 0.17, C["red"], o.get("top", "double"), True, reach=w * 0.5)


def boat(s, L, W, col, o):
    cy = s.h / 2
    x0, x1 = 10, s.w - 6
    hw = s.h * 0.4
    hull = "M %f %f L %f %f Q %f %f %f %f Q %f %f %f %f L %f %f Z" % (
        x0, cy - hw, x1 - s.w * 0.25, cy - hw, x1 - s.w * 0.05, cy - hw * 0.7, x1, cy,
        x1 - s.w * 0.05, cy + hw * 0.7, x1 - s.w * 0.25, cy + hw, x0, cy + hw)
    # the wake behind
    for i, a in enumerate((0.5, 0.35, 0.2)):
        s.ellipse(x0 - 2 - i * 6, cy, 6 + i * 2, hw * (0.9 + i * 0.15), P["foam"], opacity=a)
    s.path(hull.replace("M %s" % "", "M "), P["shadow"], opacity=SHADOW_ALPHA)
    s.body.append('<g transform="translate(-%d,-%d)">' % (SHADOW, SHADOW))
    s.path(hull, s.grad(P["steelLight"], P["steelDark"]), stroke=P["gold"] if o.get("boss") else P["ink"])
    s.body.append("</g>")
    # deck and cabin
    s.rect(x0 + s.w * 0.06 - SHADOW, cy - hw * 0.62 - SHADOW, s.w * 0.6, hw * 1.24, col[0], rx=hw * 0.3, stroke=P["ink"], width=OUTLINE * 0.75)
    s.rect(x0 + s.w * 0.12 - SHADOW, cy - hw * 0.4 - SHADOW, s.w * 0.2, hw * 0.8, s.grad(col[2], col[1]), rx=6, stroke=P["ink"], width=OUTLINE * 0.75)
    s.rect(x0 + s.w * 0.27 - SHADOW, cy - hw * 0.3 - SHADOW, s.w * 0.04, hw * 0.6, P["sky"], rx=2)
    if o.get("cabin2"):
        s.rect(x0 + s.w * 0.36 - SHADOW, cy - hw * 0.32 - SHADOW, s.w * 0.12, hw * 0.64, col[1], rx=5, stroke=P["ink"], width=OUTLINE * 0.6)
    if o.get("extra") == "deck":
        for i in range(4):
            s.rect(x0 + s.w * (0.36 + i * 0.08) - SHADOW, cy - hw * 0.5 - SHADOW, s.w * 0.06, hw, P["gold"], rx=3, opacity=0.85)
    if o.get("top"):
        turret_top(s, x0 + s.w * 0.55, cy - SHADOW, hw * 0.35, col, o["top"], o.get("boss"), reach=s.w * 0.3)


def plane(s, L, W, col, o):
    cx, cy = s.w / 2, s.h / 2
    lift = 14
    swept = o.get("swept")
    wing = [(cx + s.w * 0.12, cy - s.h * 0.08), (cx - s.w * (0.2 if swept else 0.05), cy - s.h * 0.47),
            (cx - s.w * (0.3 if swept else 0.16), cy - s.h * 0.47), (cx - s.w * 0.12, cy - s.h * 0.04),
            (cx - s.w * 0.12, cy + s.h * 0.04), (cx - s.w * (0.3 if swept else 0.16), cy + s.h * 0.47),
            (cx - s.w * (0.2 if swept else 0.05), cy + s.h * 0.47), (cx + s.w * 0.12, cy + s.h * 0.08)]
    tail = [(cx - s.w * 0.32, cy), (cx - s.w * 0.46, cy - s.h * 0.18), (cx - s.w * 0.5, cy - s.h * 0.18),
            (cx - s.w * 0.44, cy), (cx - s.w * 0.5, cy + s.h * 0.18), (cx - s.w * 0.46, cy + s.h * 0.18)]
    for pts in (wing, tail):
        s.poly([(x + lift, y + lift) for x, y in pts], P["shadow"], opacity=SHADOW_ALPHA * 0.7)
    s.ellipse(cx + lift, cy + lift, s.w * 0.46, s.h * 0.08, P["shadow"], opacity=SHADOW_ALPHA * 0.7)
    s.poly(wing, s.grad(col[2], col[1]), stroke=P["gold"] if o.get("boss") else P["ink"])
    s.poly(tail, col[1], stroke=P["ink"])
    for i in range(o.get("engines", 0)):
        side = -1 if i % 2 == 0 else 1
        k = 0.22 + 0.14 * (i // 2)
        s.ellipse(cx - s.w * 0.02, cy + side * s.h * k, s.w * 0.1, s.h * 0.045, P["steelDark"], stroke=P["ink"], width=OUTLINE * 0.75)
    s.ellipse(cx, cy, s.w * 0.46, s.h * 0.085, s.grad(P["steelLight"], P["steelDark"]), stroke=P["ink"])
    s.ellipse(cx + s.w * 0.26, cy, s.w * 0.09, s.h * 0.045, P["sky"], stroke=P["ink"], width=OUTLINE * 0.6)
    s.circle(cx - s.w * 0.1, cy - s.h * 0.26, s.h * 0.04, P["white"], opacity=0.8)
    s.circle(cx - s.w * 0.1, cy - s.h * 0.26, s.h * 0.025, col[1])


def heli(s, L, W, col, o):
    cx, cy = s.w / 2, s.h / 2
    lift = 14
    s.ellipse(cx + lift, cy + lift, s.w * 0.22, s.h * 0.13, P["shadow"], opacity=SHADOW_ALPHA * 0.7)
    s.rect(cx - s.w * 0.48, cy - s.h * 0.03, s.w * 0.4, s.h * 0.06, col[1], rx=4, stroke=P["ink"], width=OUTLINE * 0.75)
    s.rect(cx - s.w * 0.5, cy - s.h * 0.1, s.w * 0.05, s.h * 0.2, col[1], rx=3, stroke=P["ink"], width=OUTLINE * 0.6)
    if o.get("pods"):
        for dy in (-1, 1):
            s.rect(cx - s.w * 0.06, cy + dy * s.h * 0.2 - s.h * 0.04, s.w * 0.2, s.h * 0.08, P["steelDark"], rx=5, stroke=P["ink"], width=OUTLINE * 0.75)
    s.ellipse(cx, cy, s.w * 0.22, s.h * 0.14, s.grad(col[2], col[1]), stroke=P["gold"] if o.get("boss") else P["ink"])
    s.ellipse(cx + s.w * 0.12, cy, s.w * 0.07, s.h * 0.08, P["sky"], stroke=P["ink"], width=OUTLINE * 0.6)
    # the rotor: a faint disc and two blades
    s.circle(cx, cy, s.w * 0.46, P["white"], opacity=0.18)
    s.circle(cx, cy, s.w * 0.46, None, stroke=P["ink"], width=2, opacity=0.35)
    for a in (20, 110):
        r = math.radians(a)
        dx, dy = math.cos(r) * s.w * 0.45, math.sin(r) * s.w * 0.45
        s.line(cx - dx, cy - dy, cx + dx, cy + dy, P["ink"], 6)
    s.circle(cx, cy, s.w * 0.04, P["steelDark"], stroke=P["ink"], width=OUTLINE * 0.6)


def drone(s, L, W, col, o):
    cx, cy = s.w / 2, s.h / 2
    lift = 14
    arm = s.w * 0.3
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        x, y = cx + math.cos(r) * arm, cy + math.sin(r) * arm
        s.line(cx, cy, x, y, P["steelDark"], s.w * 0.07)
        s.circle(x + lift, y + lift, s.w * 0.16, P["shadow"], opacity=SHADOW_ALPHA * 0.5)
        s.circle(x, y, s.w * 0.16, P["white"], opacity=0.25)
        s.circle(x, y, s.w * 0.16, None, stroke=P["ink"], width=2, opacity=0.5)
        s.line(x - s.w * 0.14, y, x + s.w * 0.14, y, P["ink"], 4)
        s.circle(x, y, s.w * 0.035, P["ink"])
    s.circle(cx + lift, cy + lift, s.w * 0.17, P["shadow"], opacity=SHADOW_ALPHA * 0.7)
    s.circle(cx, cy, s.w * 0.17, s.radial(col[2], col[1]), stroke=P["gold"] if o.get("boss") else P["ink"])
    s.circle(cx + s.w * 0.07, cy, s.w * 0.05, P["crimson"], stroke=P["ink"], width=OUTLINE * 0.6)


def blimp(s, L, W, col, o):
    cx, cy = s.w / 2, s.h / 2
    lift = 18
    s.ellipse(cx + lift, cy + lift, s.w * 0.44, s.h * 0.34, P["shadow"], opacity=SHADOW_ALPHA * 0.6)
    for dy in (-1, 1):
        s.poly([(cx - s.w * 0.38, cy + dy * s.h * 0.1), (cx - s.w * 0.49, cy + dy * s.h * 0.42),
                (cx - s.w * 0.42, cy + dy * s.h * 0.44), (cx - s.w * 0.28, cy + dy * s.h * 0.16)], col[1], stroke=P["ink"])
    s.ellipse(cx, cy, s.w * 0.44, s.h * 0.34, s.grad(col[2], col[1]), stroke=P["gold"])
    for k in (-0.2, 0, 0.2):
        s.ellipse(cx, cy + k * s.h, s.w * 0.42, s.h * 0.03, col[1], opacity=0.5)
    s.rect(cx - s.w * 0.12, cy - s.h * 0.08, s.w * 0.26, s.h * 0.16, P["steelDark"], rx=8, stroke=P["ink"])
    s.circle(cx + s.w * 0.2, cy - s.h * 0.16, s.h * 0.06, P["gold"], stroke=P["ink"], width=OUTLINE * 0.6)


FAMILIES = {"walker": walker, "wheeled": wheeled, "tracked": tracked, "bike": bike, "truck": truck, "mech": mech,
            "bunker": bunker, "fortress": fortress, "boat": boat, "plane": plane, "heli": heli, "drone": drone,
            "blimp": blimp}


def turret_svg(enemy_id):
    """The separate turret: a square picture, pivot at its centre, barrel toward +x."""
    fam, L, W, colour, o = ALL[enemy_id]
    side = min(L, W) * 0.9
    s = Svg(side, side)
    r = s.w * 0.2
    turret_top(s, s.w / 2, s.h / 2, r, C[colour], o["turret"], o.get("boss"), reach=s.w * 0.48)
    return s


def turret_size(enemy_id):
    fam, L, W, colour, o = ALL[enemy_id]
    return min(L, W) * 0.9


def has_turret(enemy_id):
    return "turret" in ALL[enemy_id][4]


def make_all():
    """Writes every enemy picture and Enemy/sizes.json, the drawn sizes the enemy templates read:
    {"<id>": {"body": [length, width], "turret": side}} in world units."""
    import json
    import os
    from style import SPRITES
    made = []
    sizes = {}
    for eid, (fam, L, W, colour, o) in ALL.items():
        looks = [("", colour)] if eid != 111 else [("Look0", "olive"), ("Look1", "sand")]
        for suffix, col in looks:
            s = Svg(L, W)
            FAMILIES[fam](s, L, W, C[col], o)
            made.append(write("Enemy/%d%s" % (eid, suffix), s))
        sizes[str(eid)] = {"body": [L, W]}
        if has_turret(eid):
            made.append(write("Enemy/%dTurret" % eid, turret_svg(eid)))
            sizes[str(eid)]["turret"] = round(turret_size(eid), 3)
    with open(os.path.join(SPRITES, "Enemy", "sizes.json"), "w") as f:
        json.dump(sizes, f, indent=1, sort_keys=True)
        f.write("\n")
    return made
