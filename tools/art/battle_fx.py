"""The battle map's effects and the enemy strip: route arrows, the wall flash, the land texture the
land polygons are filled with, the strip's icon frame, count badge and detail button, and the
detail board with its cards."""
from style import OUTLINE, OUTLINE_BOARD, P, Svg, rng, write


def route_arrow(main, dark):
    """A chevron pointing +x, in the colour of its road class."""
    s = Svg(0.22, 0.16)
    w, h = s.w, s.h
    pts = [(w * 0.08, h * 0.1), (w * 0.5, h * 0.1), (w * 0.94, h / 2), (w * 0.5, h * 0.9), (w * 0.08, h * 0.9),
           (w * 0.4, h / 2)]
    s.poly([(x + 1.5, y + 1.5) for x, y in pts], P["shadow"], opacity=0.25)
    # A thin outline: at this size the ink would swallow the colour.
    s.poly(pts, s.grad(main, dark), stroke=P["ink"], width=1.2)
    return s


def wall_flash(w_units, h_units):
    """The flash of a wall hit by fire: a bright glow over the stone."""
    s = Svg(w_units, h_units)
    r = min(s.w, s.h) * 0.3
    s.rect(3, 3, s.w - 6, s.h - 6, P["goldLight"], rx=r, opacity=0.75, stroke=P["white"], width=OUTLINE)
    s.rect(s.w * 0.12, s.h * 0.22, s.w * 0.76, s.h * 0.56, P["white"], rx=r * 0.6, opacity=0.6)
    return s


def land_texture():
    """One unit of land, repeated over the land polygons: see-through, so the land art shows
    through; blades and flecks kept off the edges so the tiles meet without seams."""
    s = Svg(1, 1)
    r = rng("Material/MaterialsLand")
    for _ in range(9):
        x, y = r.uniform(14, 86), r.uniform(14, 86)
        for k in (-1, 0, 1):
            s.path("M %.1f %.1f q %.1f -6 %.1f -10" % (x + k * 3, y, k * 2, k * 4), None, stroke=P["grassDark"],
                   width=2.5, opacity=0.45)
    for _ in range(6):
        s.circle(r.uniform(10, 90), r.uniform(10, 90), r.uniform(2, 3.5), P["grassLight"], opacity=0.4)
    for _ in range(3):
        s.ellipse(r.uniform(15, 85), r.uniform(15, 85), r.uniform(8, 12), r.uniform(4, 6), P["grassDark"], opacity=0.12)
    return s


def icon_frame():
    s = Svg(0.56, 0.56)
    c = s.w / 2
    s.circle(c + 3, c + 3, c - 4, P["shadow"], opacity=0.28)
    s.circle(c, c, c - 4, s.radial(P["navyLight"], P["navyDark"]), stroke=P["ink"], width=OUTLINE)
    s.circle(c, c, c - 10, None, stroke=P["white"], width=2, opacity=0.3)
    return s


def count_badge():
    s = Svg(0.34, 0.22)
    s.rect(2, 2, s.w - 4, s.h - 4, P["night"], rx=(s.h - 4) / 2, stroke=P["goldLight"], width=2.5, opacity=0.9)
    return s


def info_button(pressed=False):
    """The detail button: a round blue button with the information sign."""
    s = Svg(0.6, 0.6)
    w = s.w
    col = "orange" if pressed else "blue"
    lip = 2 if pressed else 5
    s.circle(w / 2, w / 2 + lip, w * 0.42, P[col + "Dark"], stroke=P["ink"])
    s.circle(w / 2, w / 2, w * 0.42, s.grad(P[col + "Light"], P[col]), stroke=P["ink"])
    c = w / 2
    s.circle(c, c - 12, 4.5, P["white"], stroke=P["ink"], width=2)
    s.rect(c - 4, c - 3, 8, 19, P["white"], rx=3, stroke=P["ink"], width=2)
    s.ellipse(c - 8, c - 14, 8, 4, P["white"], opacity=0.35)
    return s


def detail_card():
    s = Svg(1.8, 1.95)
    m = 5
    s.rect(m + 3, m + 3, s.w - 2 * m, s.h - 2 * m, P["shadow"], rx=16, opacity=0.28)
    s.rect(m, m, s.w - 2 * m, s.h - 2 * m, s.grad(P["navyLight"], P["navy"]), rx=16, stroke=P["ink"], width=OUTLINE)
    # the picture's well, and the bar the number and hit points sit on
    s.circle(s.w / 2, 57, 46, P["navyDark"], stroke=P["ink"], width=3)
    s.rect(14, 148, s.w - 28, 36, P["night"], rx=12, opacity=0.55)
    return s


def detail_board():
    """The enemy detail board: a wooden frame around a deep face on which the cards stand."""
    s = Svg(11, 7.4)
    m = 8
    W, H = s.w - 2 * m, s.h - 2 * m
    s.rect(m + 6, m + 8, W - 6, H - 8, P["shadow"], rx=34, opacity=0.35)
    s.rect(m, m, W - 6, H - 8, s.grad(P["woodLight"], P["wood"]), rx=34, stroke=P["ink"], width=OUTLINE_BOARD)
    inset = 24
    s.rect(m + inset, m + inset, W - 6 - 2 * inset, H - 8 - 2 * inset, s.grad(P["navyDark"], P["night"]), rx=22,
           stroke=P["ink"], width=OUTLINE_BOARD * 0.7)
    for x, y in ((m + 14, m + 14), (m + W - 20, m + 14), (m + 14, m + H - 22), (m + W - 20, m + H - 22)):
        s.circle(x, y, 7, P["goldLight"], stroke=P["ink"], width=2)
    return s


def make_all():
    made = []
    for kind, main, dark in (("Land", P["orangeLight"], P["orange"]), ("Sea", P["foam"], P["water"]),
                             ("Sky", P["violetLight"], P["violet"])):
        made.append(write("Map/RouteArrow" + kind, route_arrow(main, dark)))
    made.append(write("Map/WallFlash", wall_flash(1.6, 0.35)))
    made.append(write("Material/MaterialsLand", land_texture()))
    made.append(write("UI/InforEnemyFrame", icon_frame()))
    made.append(write("UI/InforEnemyBadge", count_badge()))
    made.append(write("UI/BtnInfoEnemy", info_button()))
    made.append(write("UI/BtnInfoEnemyPressed", info_button(True)))
    made.append(write("UI/CardInfoEnemy", detail_card()))
    made.append(write("UI/BoardInfoDetailEnemy", detail_board()))
    return made
