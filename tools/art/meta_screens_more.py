"""More pictures of the map screen and its boards: the mode cards and the stage board, the cover
over the items half of the pre-battle board. Drawn at the size the scenes show them."""
from style import P, OUTLINE, OUTLINE_BOARD, Svg, star_points, write
from ui import board


def items_cover():
    """A dark veil with warning stripes at its edges and a barred crate in the middle."""
    s = Svg(8.2, 6.0)
    m = 8
    s.rect(m, m, s.w - 2 * m, s.h - 2 * m, P["night"], rx=30, opacity=0.86, stroke=P["ink"], width=OUTLINE_BOARD)
    # warning stripes along the top and bottom edges
    for y in (m + 6, s.h - m - 40):
        x = m + 30
        while x < s.w - m - 60:
            s.poly([(x, y + 34), (x + 24, y), (x + 48, y), (x + 24, y + 34)], P["gold"], opacity=0.8)
            x += 60
    cx, cy = s.w / 2, s.h / 2 - 40
    # the crate, lit from the top left
    s.rect(cx - 96, cy - 86, 200, 180, P["shadow"], rx=14, opacity=0.28)
    s.rect(cx - 100, cy - 90, 200, 180, s.grad(P["earthLight"], P["earthDark"]), rx=14, stroke=P["ink"],
           width=OUTLINE_BOARD)
    s.line(cx - 100, cy - 30, cx + 100, cy - 30, P["ink"], OUTLINE)
    s.line(cx - 100, cy + 30, cx + 100, cy + 30, P["ink"], OUTLINE)
    s.line(cx - 80, cy - 90, cx + 80, cy + 90, P["earthDark"], 14)
    # the bar across it
    s.circle(cx, cy, 150, None, P["ink"], 34)
    s.circle(cx, cy, 150, None, P["crimson"], 22)
    s.line(cx - 106, cy + 106, cx + 106, cy - 106, P["ink"], 34)
    s.line(cx - 106, cy + 106, cx + 106, cy - 106, P["crimson"], 22)
    return s


def branch_flag():
    """A branch map: a pennant on a small stone base."""
    s = Svg(0.75, 0.75)
    s.ellipse(40, 62, 26, 9, P["shadow"], opacity=0.28)
    s.ellipse(37, 58, 26, 10, s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"], width=OUTLINE)
    s.line(30, 58, 30, 10, P["ink"], 7)
    s.line(30, 58, 30, 10, P["woodLight"], 3)
    s.poly([(32, 10), (66, 20), (32, 32)], s.grad(P["orangeLight"], P["orangeDark"]), stroke=P["ink"], width=OUTLINE)
    return s


def branch_play():
    s = Svg(0.45, 0.45)
    c = s.w / 2
    s.circle(c + 2, c + 2, 20, P["shadow"], opacity=0.28)
    s.circle(c, c, 20, s.grad(P["greenLight"], P["greenDark"]), stroke=P["ink"], width=OUTLINE)
    s.poly([(c - 6, c - 9), (c + 9, c), (c - 6, c + 9)], P["white"])
    return s


def level_marker():
    s = Svg(0.7, 0.7)
    c = s.w / 2
    s.circle(c, c, 30, None, P["ink"], 9)
    s.circle(c, c, 30, None, P["goldLight"], 5)
    s.poly([(c - 8, 2), (c + 8, 2), (c, 12)], P["gold"], stroke=P["ink"], width=2)
    return s


def reward_popup():
    """The "+n" popup of a granted item: a gold-rimmed dark plate."""
    s = Svg(1.8, 0.9)
    s.rect(8, 10, s.w - 12, s.h - 14, P["shadow"], rx=30, opacity=0.28)
    s.rect(4, 4, s.w - 12, s.h - 14, s.grad(P["navy"], P["navyDark"]), rx=30, stroke=P["goldLight"], width=OUTLINE_BOARD)
    s.ellipse(s.w / 2 - 30, 20, 50, 8, P["white"], opacity=0.25)
    return s


# The cannon kinds' colours, in kind order (machine gun, slow, laser, rocket, burn fire, lightning,
# slow bomb, support, multi laser, S lightning).
KIND_COLOURS = ["steel", "blue", "violet", "army olive", "orange", "gold", "navy", "green", "violet", "gold"]


def _kind(k):
    name = KIND_COLOURS[k - 1]
    if name == "army olive":
        return "#7d8a3c", "#57622a", "#a3b05a"
    return P[name], P[name + "Dark"], P[name + "Light"]


def cannon_logo(k):
    """A shield in the kind's colour with the kind's sign."""
    s = Svg(0.6, 0.6)
    main, dark, light = _kind(k)
    c = s.w / 2
    shield = [(8, 8), (52, 8), (52, 30), (30, 54), (8, 30)]
    s.poly([(x + 2, y + 2) for x, y in shield], P["shadow"], opacity=0.28)
    s.poly(shield, s.grad(light, dark), stroke=P["ink"], width=OUTLINE)
    w = P["white"]
    if k == 1:  # gun: three barrels
        for y in (20, 26, 32):
            s.line(18, y, 42, y, w, 4)
    elif k == 2:  # slow: a snowflake
        for a, b in (((c, 14), (c, 38)), ((19, 20), (41, 32)), ((19, 32), (41, 20))):
            s.line(a[0], a[1], b[0], b[1], w, 4)
    elif k in (3, 9):  # laser: beams
        beams = 1 if k == 3 else 3
        for i in range(beams):
            y = 26 + (i - (beams - 1) / 2) * 7
            s.line(16, y, 44, y, w, 3)
        s.circle(16, 26, 5, w)
    elif k == 4:  # rocket
        s.poly([(c, 12), (37, 24), (37, 36), (23, 36), (23, 24)], w)
        s.poly([(23, 36), (18, 42), (23, 40)], w)
        s.poly([(37, 36), (42, 42), (37, 40)], w)
    elif k == 5:  # flame
        s.path("M30,12 C40,22 40,32 30,40 C20,32 22,24 30,12 Z", w)
    elif k in (6, 10):  # lightning
        s.poly([(33, 12), (21, 28), (29, 28), (25, 42), (39, 24), (31, 24)], w)
        if k == 10:
            s.circle(42, 16, 4, w)
    elif k == 7:  # slow bomb
        s.circle(c, 28, 9, w)
        s.line(36, 20, 40, 15, w, 3)
    else:  # support: a cross
        s.rect(26, 16, 8, 22, w)
        s.rect(19, 23, 22, 8, w)
    return s


def terrain_mark(kind, yes):
    """A round mark of a terrain, lit when the cannon hits it, crossed out when not."""
    s = Svg(0.4, 0.4)
    c = s.w / 2
    face = {"Land": (P["grassLight"], P["grassDark"]), "Air": (P["sky"], P["blue"]),
            "Sea": (P["foam"], P["water"])}[kind]
    if not yes:
        face = (P["greyLight"], P["greyDark"])
    s.circle(c, c, 17, s.grad(*face), stroke=P["ink"], width=3)
    if kind == "Land":
        s.poly([(9, 28), (17, 16), (22, 22), (26, 15), (32, 28)], P["earthDark"] if yes else P["grey"])
    elif kind == "Air":
        s.poly([(8, 21), (32, 18), (34, 21), (32, 24)], P["white"] if yes else P["grey"])
        s.poly([(18, 20), (24, 10), (26, 20)], P["white"] if yes else P["grey"])
    else:
        s.path("M8,22 Q14,17 20,22 T32,22", None, P["white"] if yes else P["grey"], 3)
        s.path("M8,28 Q14,23 20,28 T32,28", None, P["white"] if yes else P["grey"], 3)
    if not yes:
        s.line(9, 31, 31, 9, P["crimson"], 4)
    return s


def await_glow(gold):
    """A soft frame around the action button while its confirming tap is awaited."""
    s = Svg(2.8, 1.1)
    col = P["goldLight"] if gold else P["greenLight"]
    s.rect(6, 6, s.w - 12, s.h - 12, None, rx=40, stroke=col, width=10, opacity=0.8)
    s.rect(14, 14, s.w - 28, s.h - 28, None, rx=34, stroke=P["white"], width=3, opacity=0.6)
    return s


def burst(gold):
    s = Svg(2.0, 2.0)
    c = s.w / 2
    col, light = (P["gold"], P["goldLight"]) if gold else (P["green"], P["greenLight"])
    s.poly(star_points(c, c, 96, 44, n=12), light, opacity=0.55)
    s.poly(star_points(c, c, 70, 34, n=8), col, opacity=0.7)
    s.circle(c, c, 26, P["white"], opacity=0.6)
    return s


def sparkle():
    s = Svg(1.6, 1.6)
    c = s.w / 2
    for x, y, r in ((c, c, 34), (c - 46, c - 30, 16), (c + 44, c - 38, 20), (c + 30, c + 44, 14), (c - 40, c + 36, 12)):
        s.poly(star_points(x, y, r, r * 0.35, n=4), P["goldLight"], stroke=P["ink"], width=2)
    return s


def ring():
    s = Svg(1.5, 1.5)
    c = s.w / 2
    s.circle(c, c, 64, None, P["ink"], 10)
    s.circle(c, c, 64, None, P["goldLight"], 6)
    s.circle(c, c, 52, None, P["white"], 2, opacity=0.6)
    return s


def armorial(level):
    """The badge of shop level `level` (0 to 4): a shield with level + 1 stars."""
    s = Svg(1.1, 1.1)
    frames = [(P["steelLight"], P["steelDark"]), (P["greenLight"], P["greenDark"]), (P["blueLight"], P["blueDark"]),
              (P["violetLight"], P["violetDark"]), (P["goldLight"], P["goldDark"])]
    shield = [(15, 12), (95, 12), (95, 55), (55, 100), (15, 55)]
    s.poly([(x + 4, y + 4) for x, y in shield], P["shadow"], opacity=0.28)
    s.poly(shield, s.grad(*frames[level]), stroke=P["ink"], width=OUTLINE_BOARD)
    n = level + 1
    for i in range(n):
        x = 55 + (i - (n - 1) / 2) * 15
        s.poly(star_points(x, 42, 8, 3.5), P["goldLight"] if level < 4 else P["white"], stroke=P["ink"], width=2)
    return s


def panel_locked():
    s = Svg(7.8, 2.9)
    m = 8
    # dark enough for the light stat texts of every language
    s.rect(m, m, s.w - 2 * m, s.h - 2 * m, s.grad(P["steelDark"], P["night"]), rx=(s.h - 2 * m) * 0.3,
           stroke=P["wood"], width=OUTLINE_BOARD)
    return s


def make_all():
    made = [write("UI/ModeCard", board(4.4, 5.2, "parchment"))]
    made.append(write("UI/BoardStages", board(11, 7, "parchment")))
    made.append(write("UI/ItemsHacked", items_cover()))
    made.append(write("UI/MapBranch", branch_flag()))
    made.append(write("UI/BranchPlay", branch_play()))
    made.append(write("UI/LevelMarker", level_marker()))
    made.append(write("UI/RewardPopup", reward_popup()))
    made.append(write("UI/BoardPremium", board(8, 4.4, "victory")))
    for k in range(1, 11):
        made.append(write("UI/LogoCannon%d" % k, cannon_logo(k)))
    for kind in ("Land", "Air", "Sea"):
        made.append(write("UI/Terrain" + kind, terrain_mark(kind, True)))
        made.append(write("UI/Terrain" + kind + "No", terrain_mark(kind, False)))
    made.append(write("UI/EfxAwait", await_glow(False)))
    made.append(write("UI/EfxAwaitGold", await_glow(True)))
    made.append(write("UI/EfxBurst", burst(False)))
    made.append(write("UI/EfxBurstGold", burst(True)))
    made.append(write("UI/EfxSparkle", sparkle()))
    made.append(write("UI/EfxRing", ring()))
    for level in range(5):
        made.append(write("UI/Armorial%d" % level, armorial(level)))
    made.append(write("UI/PanelInfoLocked", panel_locked()))
    return made


if __name__ == "__main__":
    print("%d pictures written" % len(make_all()))
