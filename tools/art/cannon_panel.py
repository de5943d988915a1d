"""The cannon panel and a placed cannon's markers, in the house style.

UI/CannonPanel: the board behind the panel's texts; UI/CannonPanelBar: a white bar (tinted and
scaled by the game: health, upgrade and special progress); UI/BtnCancelPos: the cancel-move button;
UI/BtnAutoOn / UI/BtnAutoOff: the automatic special switch; UI/TerrainFly|Land|Sea On|Off: the
terrain filters; UI/LockMove: the lock over the Move text; Cannon/LevelNormal<n> (0..4) and
Cannon/LevelPro<n> (0..4): the level badges; Cannon/HealthBar, Cannon/Lock, Cannon/HellFireReady,
Cannon/HellFireing, Cannon/Moving and Cannon/Pedestal: a placed cannon's markers; Cannon/CountdownPip:
one lit lamp of a map cannon's wave countdown."""
from style import P, SHADOW, SHADOW_ALPHA, Svg, star_points, write


def board():
    s = Svg(5.2, 7.4)
    s.rect(10 + SHADOW, 10 + SHADOW, s.w - 20, s.h - 20, P["shadow"], rx=24, opacity=SHADOW_ALPHA)
    s.rect(10, 10, s.w - 20, s.h - 20, P["wood"], rx=24, stroke=P["ink"], width=6)
    s.rect(24, 24, s.w - 48, s.h - 48, s.grad(P["panel"], P["panelDark"]), rx=18, stroke=P["ink"], width=3)
    return s


def bar():
    s = Svg(1, 0.12)
    s.rect(0, 0, s.w, s.h, P["white"], rx=4)
    return s


def health_bar():
    s = Svg(0.8, 0.1)
    s.rect(0, 0, s.w, s.h, P["green"], rx=4, stroke=P["ink"], width=2)
    return s


def round_button(col, mark):
    s = Svg(0.6, 0.6)
    c = s.w / 2
    s.circle(c + SHADOW / 2, c + SHADOW / 2, c - 4, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, c - 4, s.grad(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"], width=4)
    if mark == "x":
        s.line(c - 14, c - 14, c + 14, c + 14, P["white"], width=8)
        s.line(c + 14, c - 14, c - 14, c + 14, P["white"], width=8)
    elif mark == "on":
        s.poly([(c - 8, c - 14), (c + 14, c), (c - 8, c + 14)], P["white"])
    elif mark == "off":
        s.rect(c - 12, c - 12, 24, 24, P["white"], rx=4)
    return s


def terrain(kind, on):
    s = Svg(0.6, 0.6)
    c = s.w / 2
    col = {"Fly": "blue", "Land": "olive", "Sea": "navy"}[kind] if on else "steel"
    s.circle(c, c, c - 4, s.grad(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"], width=4)
    if kind == "Fly":
        s.poly([(c + 16, c), (c - 12, c - 14), (c - 6, c), (c - 12, c + 14)], P["white"])
    elif kind == "Land":
        s.poly([(c - 18, c + 12), (c - 4, c - 12), (c + 4, c), (c + 10, c - 6), (c + 18, c + 12)], P["white"])
    else:
        s.path("M %d %d q 8 -10 16 0 t 16 0" % (c - 18, c + 2), None, stroke=P["white"], width=6)
    return s


def lock(size=0.5):
    s = Svg(size, size)
    w = s.w
    s.rect(w * 0.3, w * 0.12, w * 0.4, w * 0.45, None, rx=w * 0.18, stroke=P["steelDark"], width=w * 0.09)
    s.rect(w * 0.18, w * 0.42, w * 0.64, w * 0.5, s.grad(P["goldLight"], P["goldDark"]), rx=8, stroke=P["ink"], width=3)
    s.circle(w / 2, w * 0.62, w * 0.07, P["ink"])
    return s


def badge(level, pro):
    s = Svg(0.4, 0.4)
    c = s.w / 2
    col = "violet" if pro else "gold"
    s.circle(c, c, c - 3, s.radial(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"], width=3)
    n = level + (1 if pro else 0)
    for i in range(max(1, n)):
        x = c + (i - (max(1, n) - 1) / 2) * 8
        if n == 0:
            s.circle(c, c, 5, P["white"], opacity=0.6)
        else:
            s.poly(star_points(x, c, 7, 3), P["white"])
    return s


def flame(active):
    s = Svg(0.4, 0.4)
    c = s.w / 2
    col = "crimson" if active else "orange"
    s.path("M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z" % (
        c, c + 16, c - 16, c + 10, c - 10, c - 6, c, c - 18, c + 10, c - 6, c + 16, c + 10, c, c + 16),
        s.grad(P["goldLight"], P[col]), stroke=P["ink"], width=3)
    return s


def ring_mark(col, opacity):
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, c - 6, None, stroke=P[col], width=6, opacity=opacity)
    return s


def countdown_pip():
    s = Svg(0.22, 0.22)
    c = s.w / 2
    s.circle(c, c, c - 3, s.grad(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=3)
    s.circle(c - 4, c - 4, 4, P["white"], opacity=0.7)
    return s


def make_all():
    made = [write("UI/CannonPanel", board()), write("UI/CannonPanelBar", bar()),
            write("UI/BtnCancelPos", round_button("crimson", "x")),
            write("UI/BtnAutoOn", round_button("green", "on")), write("UI/BtnAutoOff", round_button("steel", "off")),
            write("UI/LockMove", lock(0.4)), write("Cannon/HealthBar", health_bar()), write("Cannon/Lock", lock()),
            write("Cannon/HellFireReady", flame(False)), write("Cannon/HellFireing", flame(True)),
            write("Cannon/Moving", ring_mark("white", 0.8)), write("Cannon/Pedestal", ring_mark("ink", 0.4)),
            write("Cannon/CountdownPip", countdown_pip())]
    for kind in ("Fly", "Land", "Sea"):
        made.append(write("UI/Terrain%sOn" % kind, terrain(kind, True)))
        made.append(write("UI/Terrain%sOff" % kind, terrain(kind, False)))
    for level in range(5):
        made.append(write("Cannon/LevelNormal%d" % level, badge(level, False)))
        made.append(write("Cannon/LevelPro%d" % level, badge(level, True)))
    return made
