"""The pieces of the two special modes and of the enemies' guns, in the house style.

Mode/Ship and Mode/ShipWreck: the command ship of the protect-ship mode (facing +x) and its wreck;
Mode/Castle, Mode/CastleRuin and Mode/CastleFire: the castle seen from above (its gate toward -x,
where the enemies come from), its ruin and the fire of its fall; Mode/BarBack, Mode/BarShip and
Mode/BarCastle: the health bars; Attack/EnemyBullet, Attack/EnemyRocket and Attack/EnemyBeam: what
enemy turrets fire (pointing up, +y, the way the turrets aim); Attack/BurnPatch: the burning patch a
fire bullet leaves on a cannon."""
import math

from style import OUTLINE, P, SHADOW, SHADOW_ALPHA, Svg, write


def ship(wreck=False):
    s = Svg(2.6, 1.0)
    w, h = s.w, s.h
    cy = h / 2
    hull = [(w - 8, cy), (w - 60, cy - 38), (24, cy - 36), (8, cy - 20), (8, cy + 20), (24, cy + 36),
            (w - 60, cy + 38)]
    if wreck:
        hull = [(x + (6 if i % 2 else -4), y + (4 if i % 3 else -3)) for i, (x, y) in enumerate(hull)]
        s.poly([(x + SHADOW, y + SHADOW) for x, y in hull], P["shadow"], opacity=SHADOW_ALPHA)
        s.poly(hull, s.grad(P["steelDark"], P["ink"]), stroke=P["ink"])
        s.poly([(w * 0.45, cy - 30), (w * 0.52, cy - 4), (w * 0.47, cy + 30), (w * 0.55, cy + 30), (w * 0.6, cy - 30)],
               P["waterDeep"], stroke=P["ink"], width=3)
        for x, r, col in [(w * 0.3, 20, "redDark"), (w * 0.7, 16, "orangeDark"), (w * 0.55, 12, "orange")]:
            s.circle(x, cy, r, P[col], opacity=0.8)
        for x, r in [(w * 0.32, 14), (w * 0.68, 11)]:
            s.circle(x - 8, cy - 10, r, P["greyDark"], opacity=0.7)
        return s
    s.poly([(x + SHADOW, y + SHADOW) for x, y in hull], P["shadow"], opacity=SHADOW_ALPHA)
    s.poly(hull, s.grad(P["steelLight"], P["steelDark"]), stroke=P["ink"])
    deck = [(w - 70, cy), (w - 100, cy - 24), (36, cy - 24), (24, cy - 12), (24, cy + 12), (36, cy + 24),
            (w - 100, cy + 24)]
    s.poly(deck, s.grad(P["blueLight"], P["blue"]), stroke=P["ink"], width=3)
    # the bridge, its windows toward the bow, and the radar
    s.rect(w * 0.34, cy - 18, 64, 36, s.grad(P["panel"], P["panelDark"]), rx=6, stroke=P["ink"], width=3)
    for k in range(3):
        s.rect(w * 0.34 + 50, cy - 14 + k * 10, 10, 6, P["sky"], rx=2)
    s.circle(w * 0.34 + 20, cy, 10, P["steelLight"], stroke=P["ink"], width=3)
    s.line(w * 0.34 + 20, cy, w * 0.34 + 32, cy - 8, P["ink"], width=3)
    # a helipad at the stern and the green flag of the defenders
    s.circle(58, cy, 17, P["greenDark"], stroke=P["ink"], width=3)
    s.rect(52, cy - 8, 4, 16, P["white"])
    s.rect(60, cy - 8, 4, 16, P["white"])
    s.rect(52, cy - 2, 12, 4, P["white"])
    s.poly([(w * 0.62, cy - 2), (w * 0.62 + 26, cy - 10), (w * 0.62 + 26, cy + 6)], P["green"], stroke=P["ink"],
           width=2)
    # the guns on the foredeck
    for x in (w * 0.7, w * 0.78):
        s.circle(x, cy, 10, P["steel"], stroke=P["ink"], width=3)
        s.rect(x, cy - 3, 22, 6, P["steelDark"], rx=2, stroke=P["ink"], width=2)
    return s


def castle_walls(s, stone, dark, broken=False):
    w, h = s.w, s.h
    m = 40  # inset of the walls from the corner towers' centres
    s.rect(m + SHADOW, m + SHADOW, w - 2 * m, h - 2 * m, P["shadow"], opacity=SHADOW_ALPHA)
    if broken:
        pts = [(m, m), (w * 0.45, m + 6), (w * 0.52, m + 22), (w - m, m), (w - m, h * 0.55), (w - m - 18, h * 0.62),
               (w - m, h - m), (m, h - m), (m + 14, h * 0.4)]
        s.poly(pts, s.grad(stone, dark), stroke=P["ink"], width=OUTLINE)
    else:
        s.rect(m, m, w - 2 * m, h - 2 * m, s.grad(stone, dark), stroke=P["ink"], width=OUTLINE)
        # crenellations along the walls
        n = 8
        for k in range(1, n):
            x = m + (w - 2 * m) * k / n
            y = m + (h - 2 * m) * k / n
            for px, py in [(x, m), (x, h - m), (m, y), (w - m, y)]:
                s.rect(px - 6, py - 6, 12, 12, P["stoneLight"], stroke=P["ink"], width=2)
    # the courtyard
    inner = 70
    s.rect(inner, inner, w - 2 * inner, h - 2 * inner, P["earth"] if not broken else P["earthDark"], rx=6,
           stroke=P["ink"], width=3)


def castle(ruin=False):
    s = Svg(2.4, 2.4)
    w, h = s.w, s.h
    stone, dark = (P["stoneLight"], P["stoneDark"]) if not ruin else (P["stoneDark"], P["ink"])
    castle_walls(s, stone, dark, ruin)
    towers = [(40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)]
    for i, (x, y) in enumerate(towers):
        if ruin and i in (1, 2):
            s.poly([(x - 30, y + 10), (x - 8, y - 28), (x + 24, y - 18), (x + 30, y + 20), (x, y + 30)],
                   P["stoneDark"], stroke=P["ink"], width=3)
            continue
        s.circle(x + SHADOW, y + SHADOW, 34, P["shadow"], opacity=SHADOW_ALPHA)
        s.circle(x, y, 34, s.radial(stone, dark), stroke=P["ink"])
        s.circle(x, y, 20, P["crimson"] if not ruin else P["greyDark"], stroke=P["ink"], width=3)
    # the keep with its blue roof
    c = w / 2
    if ruin:
        s.poly([(c - 44, c - 30), (c + 10, c - 48), (c + 46, c - 6), (c + 26, c + 44), (c - 36, c + 36)],
               P["greyDark"], stroke=P["ink"])
        for x, y, r in [(c - 60, c + 60, 12), (c + 62, c - 64, 10), (c + 50, c + 70, 14), (c - 70, c - 40, 9)]:
            s.circle(x, y, r, P["stone"], stroke=P["ink"], width=2)
    else:
        s.rect(c - 46, c - 46, 92, 92, s.grad(P["stoneLight"], P["stone"]), rx=4, stroke=P["ink"])
        s.poly([(c - 38, c - 38), (c + 38, c - 38), (c, c)], P["blueLight"], stroke=P["ink"], width=2)
        s.poly([(c + 38, c - 38), (c + 38, c + 38), (c, c)], P["blue"], stroke=P["ink"], width=2)
        s.poly([(c + 38, c + 38), (c - 38, c + 38), (c, c)], P["blueDark"], stroke=P["ink"], width=2)
        s.poly([(c - 38, c + 38), (c - 38, c - 38), (c, c)], P["blue"], stroke=P["ink"], width=2)
        s.circle(c, c, 7, P["gold"], stroke=P["ink"], width=2)
    # the gate toward the enemies (left)
    s.rect(26, h / 2 - 22, 30, 44, P["wood"] if not ruin else P["ink"], rx=4, stroke=P["ink"], width=3)
    return s


def castle_fire():
    s = Svg(2.2, 2.2)
    c = s.w / 2
    for x, y, r, col, a in [(c - 50, c - 30, 46, "redDark", 0.7), (c + 40, c + 30, 52, "red", 0.7),
                            (c + 10, c - 50, 40, "orange", 0.8), (c - 30, c + 46, 36, "orangeLight", 0.8),
                            (c, c, 30, "goldLight", 0.85), (c + 60, c - 60, 26, "greyDark", 0.6),
                            (c - 66, c + 70, 24, "greyDark", 0.6)]:
        s.circle(x, y, r, P[col], opacity=a)
    return s


def bar(fill, dark):
    s = Svg(1.0, 0.12)
    s.rect(0, 0, s.w, s.h, s.grad(P[fill], P[dark]), rx=4)
    return s


def bar_back():
    s = Svg(1.06, 0.18)
    s.rect(1, 1, s.w - 2, s.h - 2, P["ink"], rx=6, opacity=0.85)
    return s


def bullet():
    s = Svg(0.1, 0.2)
    c = s.w / 2
    s.ellipse(c, s.h * 0.62, 3, 7, P["orange"], opacity=0.7)
    s.ellipse(c, s.h * 0.4, 3.5, 7, P["goldLight"], stroke=P["orangeDark"], width=1.5)
    return s


def rocket():
    s = Svg(0.14, 0.3)
    c = s.w / 2
    s.ellipse(c, s.h - 5, 4, 5, P["orangeLight"], opacity=0.9)
    s.poly([(c - 4, s.h - 8), (c - 7, s.h - 2), (c - 3, s.h - 6)], P["redDark"])
    s.poly([(c + 4, s.h - 8), (c + 7, s.h - 2), (c + 3, s.h - 6)], P["redDark"])
    s.rect(c - 4, 7, 8, s.h - 16, s.grad(P["steelLight"], P["steelDark"], vertical=False), rx=3, stroke=P["ink"],
           width=1.5)
    s.poly([(c - 4, 8), (c, 1), (c + 4, 8)], P["red"], stroke=P["ink"], width=1.5)
    return s


def beam():
    s = Svg(0.12, 1.0)
    c = s.w / 2
    s.rect(0, 0, s.w, s.h, s.grad(P["violetLight"], P["violet"], vertical=False), rx=5, opacity=0.55)
    s.rect(c - 2.5, 0, 5, s.h, P["white"], rx=2, opacity=0.9)
    return s


def burn_patch():
    s = Svg(0.7, 0.7)
    c = s.w / 2
    s.circle(c, c, 30, P["ink"], opacity=0.35)
    for k in range(6):
        a = math.radians(k * 60 + 15)
        x, y = c + math.cos(a) * 14, c + math.sin(a) * 14
        s.poly([(x - 7, y + 6), (x, y - 14), (x + 7, y + 6)], P["orange"], opacity=0.85)
    s.circle(c, c, 11, P["goldLight"], opacity=0.9)
    return s


def make_all():
    return [write("Mode/Ship", ship()), write("Mode/ShipWreck", ship(True)), write("Mode/Castle", castle()),
            write("Mode/CastleRuin", castle(True)), write("Mode/CastleFire", castle_fire()),
            write("Mode/BarBack", bar_back()), write("Mode/BarShip", bar("green", "greenDark")),
            write("Mode/BarCastle", bar("heart", "heartDark")), write("Attack/EnemyBullet", bullet()),
            write("Attack/EnemyRocket", rocket()), write("Attack/EnemyBeam", beam()),
            write("Attack/BurnPatch", burn_patch())]


if __name__ == "__main__":
    print("%d pictures written" % len(make_all()))
