"""Interface pictures: boards, buttons (normal, pressed and dimmed looks), icons, bars, the loading
door, the title backgrounds. Each is drawn at the exact size the scenes show it, so outlines and
corners keep their thickness (the rasteriser never stretches a picture it was asked to draw at size).
"""
import math

from style import P, OUTLINE, OUTLINE_BOARD, SHADOW, SHADOW_ALPHA, Svg, rng, star_points, write

# ---- boards ----

BOARDS = {
    # name: (w, h, look)
    "BoardPlaceholder": (9, 5.5, "parchment"),
    "BoardLanguage": (9, 5.6, "parchment"),
    "BoardExitGame": (8, 4.4, "parchment"),
    "BoardUpNewVersion": (8, 4.4, "parchment"),
    "BoardBackUp": (11, 8.4, "parchment"),
    "BoardOKBackUp": (6, 3.6, "parchment"),
    "UI/BoardVictory": (9.5, 8, "victory"),
    "UI/BoardDefeat": (9.5, 7, "defeat"),
    "UI/LisBtnBuyItem": (5, 1.1, "strip"),
    "UI/MaskHero": (7, 1.3, "veil"),
}


def board(w, h, look):
    s = Svg(w, h)
    o = OUTLINE_BOARD
    m = 8
    W, H = s.w - 2 * m, s.h - 2 * m
    if look == "veil":
        s.rect(m, m, W, H, P["night"], rx=H * 0.3, opacity=0.55)
        return s
    if look == "strip":
        s.rect(m, m, W, H, s.grad(P["panel"], P["panelDark"]), rx=H * 0.3, stroke=P["wood"], width=o)
        return s
    frame = {"parchment": (P["woodLight"], P["wood"]), "victory": (P["blue"], P["blueDark"]),
             "defeat": (P["greyDark"], P["night"])}[look]
    s.rect(m + 6, m + 8, W - 6, H - 8, P["shadow"], rx=34, opacity=0.35)
    s.rect(m, m, W - 6, H - 8, s.grad(frame[0], frame[1]), rx=34, stroke=P["ink"], width=o)
    inset = 26
    # A deep face so the game's light texts read on it in every language.
    inner = (P["navy"], P["navyDark"]) if look != "defeat" else (P["steelDark"], P["night"])
    s.rect(m + inset, m + inset + 50, W - 6 - 2 * inset, H - 8 - 2 * inset - 50, s.grad(*inner), rx=22,
           stroke=P["ink"], width=o * 0.7)
    # header ribbon
    ribbon = {"parchment": (P["crimson"], P["crimsonDark"]), "victory": (P["gold"], P["goldDark"]),
              "defeat": (P["crimsonDark"], P["night"])}[look]
    rw = min(W * 0.62, 640)
    rx0 = s.w / 2 - rw / 2
    t = 34  # the ribbon sits 0.34 below the top edge: the board's title is written on it
    s.poly([(rx0 - 30, m + t + 22), (rx0, m + t + 14), (rx0, m + t + 90), (rx0 - 30, m + t + 98), (rx0 - 12, m + t + 56)], ribbon[1], stroke=P["ink"], width=o * 0.7)
    s.poly([(rx0 + rw + 30, m + t + 22), (rx0 + rw, m + t + 14), (rx0 + rw, m + t + 90), (rx0 + rw + 30, m + t + 98), (rx0 + rw + 12, m + t + 56)], ribbon[1], stroke=P["ink"], width=o * 0.7)
    s.rect(rx0, m + t, rw, 90, s.grad(ribbon[0], ribbon[1]), rx=14, stroke=P["ink"], width=o * 0.8)
    s.rect(rx0 + 12, m + t + 8, rw - 24, 14, P["white"], rx=7, opacity=0.25)
    # rivets
    for x, y in ((m + 14, m + 14), (m + W - 20, m + 14), (m + 14, m + H - 22), (m + W - 20, m + H - 22)):
        s.circle(x, y, 7, P["goldLight"] if look != "defeat" else P["greyLight"], stroke=P["ink"], width=2)
    if look == "victory":
        for i, (x, y) in enumerate(((m + 60, m + 140), (m + W - 70, m + 150), (m + 90, m + H - 90), (m + W - 100, m + H - 80))):
            s.poly(star_points(x, y, 16, 7), P["goldLight"], opacity=0.6)
    return s


# ---- buttons ----

BUTTONS = {
    # name: (w, h, colour)
    "BtnPlaceholderBoard": (3.2, 1.0, "blue"),
    "BtnLanguage": (3.2, 0.9, "blue"),
    "BtnOkLanguage": (2.4, 0.9, "green"),
    "BtnCloseLanguage": (2.4, 0.9, "crimson"),
    "BtnCloseBoard": (2.4, 0.9, "green"),
    "BtnCloseUpdate": (2.4, 0.9, "crimson"),
    "BtnUpdateVersion": (3.4, 0.8, "green"),
    "BtnExitGame": (2.4, 0.9, "crimson"),
    "BtnNotExitGame": (2.4, 0.9, "green"),
    "BtnEnglish": (2.5, 0.9, "orange"),
    "BtnVietnamese": (2.5, 0.9, "orange"),
    "BtnRussian": (2.5, 0.9, "orange"),
    "BtnBack": (1.8, 0.8, "orange"),
    "BtnPlayerOld": (4.4, 0.9, "orange"),
    "BtnBackUpCloud": (2.6, 0.9, "blue"),
    "BtnRestoreCloud": (2.6, 0.9, "blue"),
    "BtnOpenBackUp": (2.6, 0.9, "blue"),
    "BtnOkBackUp": (2.2, 0.9, "green"),
    "BtnCancelBackUp": (2.2, 0.9, "crimson"),
    "UI/BtnPlayAgain": (3.0, 0.9, "orange"),
    "UI/BtnContinue": (3.0, 0.9, "green"),
    "UI/BtnLoadWave": (3.4, 0.9, "blue"),
}


def button(w, h, colour, look="normal"):
    s = Svg(w, h)
    if look == "dimmed":
        colour = "grey"
    main, dark, light = P[colour], P[colour + "Dark"], P[colour + "Light"]
    m = 5
    lip = 10 if look != "pressed" else 4
    W, H = s.w - 2 * m, s.h - 2 * m - 10
    top = m + (10 - lip)
    r = min(H * 0.45, 40)
    s.rect(m, top + lip, W, H, dark, rx=r, stroke=P["ink"], width=OUTLINE)
    face = s.grad(light, main) if look != "pressed" else s.grad(main, dark)
    s.rect(m, top, W, H, face, rx=r, stroke=P["ink"], width=OUTLINE)
    s.rect(m + r * 0.6, top + 7, W - r * 1.2, H * 0.22, P["white"], rx=H * 0.11, opacity=0.35 if look != "dimmed" else 0.15)
    return s


def close_button(look="normal"):
    s = button(0.8, 0.8, "crimson" if look != "dimmed" else "grey", look)
    c = s.w / 2
    cy = s.h / 2 - (5 if look != "pressed" else 2)
    for a in (45, 135):
        dx, dy = math.cos(math.radians(a)) * 18, math.sin(math.radians(a)) * 18
        s.line(c - dx, cy - dy, c + dx, cy + dy, P["ink"], 13)
        s.line(c - dx, cy - dy, c + dx, cy + dy, P["white"], 7)
    return s


# ---- icons ----

def coin(size=0.5, cross=False):
    s = Svg(size, size)
    c, r = s.w / 2, s.w * 0.4
    if cross:
        # A dark cover over a battle-bar slot, with a small crossed coin in its corner.
        s.rect(8, 6, s.w - 16, s.w - 16, P["night"], rx=14, opacity=0.55)
        c, r = s.w * 0.7, s.w * 0.17
    s.circle(c + SHADOW * 0.5, c + SHADOW * 0.5, r, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, r, s.radial(P["goldLight"], P["goldDark"]), stroke=P["ink"])
    s.circle(c, c, r * 0.68, P["gold"], stroke=P["goldDark"], width=3)
    s.rect(c - r * 0.12, c - r * 0.42, r * 0.24, r * 0.84, P["goldDark"], rx=4)
    s.ellipse(c - r * 0.35, c - r * 0.4, r * 0.22, r * 0.12, P["white"], opacity=0.6)
    if cross:
        s.line(c - r, c - r, c + r, c + r, P["ink"], 9)
        s.line(c - r, c - r, c + r, c + r, P["crimson"], 5)
    return s


def heart(size=0.5):
    s = Svg(size, size)
    w = s.w
    d = ("M %f %f C %f %f %f %f %f %f C %f %f %f %f %f %f C %f %f %f %f %f %f C %f %f %f %f %f %f Z" % (
        w * 0.5, w * 0.86, w * 0.2, w * 0.66, w * 0.06, w * 0.5, w * 0.1, w * 0.32,
        w * 0.14, w * 0.12, w * 0.42, w * 0.1, w * 0.5, w * 0.28,
        w * 0.58, w * 0.1, w * 0.86, w * 0.12, w * 0.9, w * 0.32,
        w * 0.94, w * 0.5, w * 0.8, w * 0.66, w * 0.5, w * 0.86))
    s.body.append('<g transform="translate(%d,%d)">' % (SHADOW / 2, SHADOW / 2))
    s.path(d, P["shadow"], opacity=SHADOW_ALPHA)
    s.body.append("</g>")
    s.path(d, s.grad(P["heart"], P["heartDark"]), stroke=P["ink"])
    s.ellipse(w * 0.3, w * 0.3, w * 0.09, w * 0.06, P["white"], opacity=0.65)
    return s


def gem(size=0.5):
    s = Svg(size, size)
    w = s.w
    outer = [(w * 0.5, w * 0.9), (w * 0.1, w * 0.42), (w * 0.28, w * 0.16), (w * 0.72, w * 0.16), (w * 0.9, w * 0.42)]
    s.poly([(x + SHADOW / 2, y + SHADOW / 2) for x, y in outer], P["shadow"], opacity=SHADOW_ALPHA)
    s.poly(outer, P["quarn"], stroke=P["ink"])
    s.poly([(w * 0.28, w * 0.16), (w * 0.5, w * 0.42), (w * 0.1, w * 0.42)], P["quarnLight"])
    s.poly([(w * 0.72, w * 0.16), (w * 0.9, w * 0.42), (w * 0.5, w * 0.42)], P["quarnDark"])
    s.poly([(w * 0.1, w * 0.42), (w * 0.5, w * 0.42), (w * 0.5, w * 0.9)], P["quarn"])
    s.poly([(w * 0.5, w * 0.42), (w * 0.9, w * 0.42), (w * 0.5, w * 0.9)], P["quarnDark"])
    s.poly(outer, None, stroke=P["ink"])
    return s


def exp_icon(size=0.6):
    s = Svg(size, size)
    w = s.w
    s.circle(w / 2 + 2, w / 2 + 2, w * 0.4, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(w / 2, w / 2, w * 0.4, s.radial(P["exp"], P["expDark"]), stroke=P["ink"])
    s.poly(star_points(w / 2, w / 2, w * 0.26, w * 0.11, 4, -90), P["white"], stroke=P["ink"], width=2)
    return s


def star(size, fill, dark):
    s = Svg(size, size)
    w = s.w
    pts = star_points(w / 2, w * 0.53, w * 0.46, w * 0.2)
    s.poly([(x + SHADOW, y + SHADOW) for x, y in pts], P["shadow"], opacity=SHADOW_ALPHA)
    s.poly(pts, s.grad(fill, dark), stroke=P["ink"])
    s.poly(star_points(w / 2, w * 0.53, w * 0.26, w * 0.11), P["white"], opacity=0.3)
    return s


def road_icon(kind):
    s = Svg(0.18, 0.18)
    w = s.w
    col = {"land": P["earth"], "sea": P["water"], "sky": P["blueLight"]}[kind]
    s.circle(w / 2, w / 2, w * 0.45, col, stroke=P["ink"], width=2)
    if kind == "land":
        s.rect(w * 0.22, w * 0.34, w * 0.56, w * 0.32, P["earthDark"], rx=3)
        s.rect(w * 0.3, w * 0.42, w * 0.4, w * 0.16, P["earthLight"], rx=2)
    elif kind == "sea":
        s.path("M %f %f Q %f %f %f %f Q %f %f %f %f" % (w * 0.2, w * 0.5, w * 0.35, w * 0.35, w * 0.5, w * 0.5,
                                                    w * 0.65, w * 0.65, w * 0.8, w * 0.5), None, stroke=P["white"], width=3)
    else:
        s.poly([(w * 0.2, w * 0.55), (w * 0.8, w * 0.3), (w * 0.55, w * 0.75)], P["white"], stroke=P["ink"], width=1.5)
    return s


def arrow():
    """The incoming-enemy marker: a red arrow pointing +x, in a light ring."""
    s = Svg(0.34, 0.34)
    w = s.w
    s.circle(w / 2, w / 2, w * 0.46, P["white"], stroke=P["ink"], width=2.5)
    s.circle(w / 2, w / 2, w * 0.38, P["crimsonLight"], opacity=0.5)
    s.poly([(w * 0.92, w / 2), (w * 0.62, w * 0.22), (w * 0.62, w * 0.78)], P["crimson"], stroke=P["ink"], width=2.5)
    return s


def tap_hint():
    s = Svg(0.12, 0.12)
    w = s.w
    s.circle(w / 2, w / 2, w * 0.42, P["white"], opacity=0.85, stroke=P["ink"], width=1.5)
    s.circle(w / 2, w / 2, w * 0.2, P["gold"])
    return s


def level_badge(n):
    s = Svg(0.55, 0.55)
    w = s.w
    col = ["green", "orange", "crimson"][n - 1]
    shield = "M %f %f L %f %f L %f %f Q %f %f %f %f Q %f %f %f %f L %f %f Z" % (
        w * 0.5, w * 0.06, w * 0.88, w * 0.18, w * 0.86, w * 0.5, w * 0.84, w * 0.8, w * 0.5, w * 0.95,
        w * 0.16, w * 0.8, w * 0.14, w * 0.5, w * 0.12, w * 0.18)
    s.path(shield, s.grad(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    for i in range(n):
        x = w * 0.5 + (i - (n - 1) / 2) * w * 0.22
        s.poly(star_points(x, w * 0.48, w * 0.12, w * 0.05), P["white"], stroke=P["ink"], width=1.5)
    return s


def round_button(icon, pressed=False):
    s = Svg(0.8, 0.8)
    w = s.w
    col = "orange" if pressed else "blue"
    lip = 3 if pressed else 7
    s.circle(w / 2, w / 2 + lip, w * 0.42, P[col + "Dark"], stroke=P["ink"])
    s.circle(w / 2, w / 2, w * 0.42, s.grad(P[col + "Light"], P[col]), stroke=P["ink"])
    c = w / 2
    if icon == "pause":
        for dx in (-10, 10):
            s.rect(c + dx - 6, c - 16, 12, 32, P["white"], rx=3, stroke=P["ink"], width=3)
    elif icon == "play":
        s.poly([(c - 10, c - 16), (c + 16, c), (c - 10, c + 16)], P["white"], stroke=P["ink"], width=3)
    elif icon == "x2":
        for dx in (-14, 4):
            s.poly([(c + dx, c - 14), (c + dx + 16, c), (c + dx, c + 14)], P["white"], stroke=P["ink"], width=3)
    s.ellipse(c - 10, c - 18, 12, 6, P["white"], opacity=0.4)
    return s


def slot_button(kind):
    """A battle-bar slot: a square tile with a cannon (or the item bag) on it."""
    s = Svg(1, 1)
    w = s.w
    s.rect(8, 12, w - 16, w - 16, P["woodLight"], rx=14, stroke=P["ink"])
    s.rect(8, 6, w - 16, w - 16, s.grad(P["panel"], P["panelDark"]), rx=14, stroke=P["ink"])
    c = w / 2
    if kind == "bag":
        s.ellipse(c, c + 6, 26, 22, P["earth"], stroke=P["ink"])
        s.rect(c - 14, c - 24, 28, 14, P["earthDark"], rx=5, stroke=P["ink"], width=3)
        s.circle(c, c + 6, 8, P["gold"], stroke=P["ink"], width=2)
        return s
    cols = ["steel", "olive", "navy", "red", "violet"]
    col = cols[(kind - 1) % len(cols)]
    s.circle(c, c - 2, 24, s.radial(P[col + "Light"], P[col + "Dark"]), stroke=P["ink"])
    barrels = [1, 2, 1, 3, 1][(kind - 1) % 5]
    for i in range(barrels):
        dy = (i - (barrels - 1) / 2) * 10
        s.rect(c + 10, c - 2 + dy - 4, 26, 8, P["steelDark"], rx=3, stroke=P["ink"], width=2)
    s.circle(c - 6, c - 8, 7, P["white"], opacity=0.4)
    return s


def line_split():
    s = Svg(0.1, 1)
    s.rect(3, 6, 4, s.h - 12, P["panel"], rx=2, opacity=0.7)
    return s


def video_icon():
    s = Svg(0.45, 0.45)
    w = s.w
    s.rect(w * 0.08, w * 0.28, w * 0.6, w * 0.46, P["crimson"], rx=6, stroke=P["ink"], width=3)
    s.poly([(w * 0.66, w * 0.5), (w * 0.94, w * 0.3), (w * 0.94, w * 0.7)], P["crimson"], stroke=P["ink"], width=3)
    s.poly([(w * 0.28, w * 0.38), (w * 0.48, w * 0.51), (w * 0.28, w * 0.64)], P["white"])
    return s


def hero_portrait():
    s = Svg(1.1, 1.1)
    w = s.w
    s.circle(w / 2, w / 2, w * 0.46, s.radial(P["blueLight"], P["blueDark"]), stroke=P["ink"])
    s.ellipse(w / 2, w * 0.86, w * 0.3, w * 0.2, P["navy"], stroke=P["ink"])
    s.circle(w / 2, w * 0.46, w * 0.2, P["sandLight"], stroke=P["ink"])
    s.path("M %f %f Q %f %f %f %f Z" % (w * 0.29, w * 0.44, w * 0.5, w * 0.12, w * 0.71, w * 0.44), P["steel"], stroke=P["ink"])
    s.rect(w * 0.38, w * 0.46, w * 0.24, w * 0.05, P["ink"], rx=2)
    return s


def bar(w, h, fill, dark, back=False):
    s = Svg(w, h)
    if back:
        s.rect(3, 3, s.w - 6, s.h - 6, P["night"], rx=(s.h - 6) / 2, stroke=P["ink"], width=3, opacity=0.85)
    else:
        s.rect(5, 5, s.w - 10, s.h - 10, s.grad(fill, dark), rx=(s.h - 10) / 2)
        s.rect(12, 7, s.w - 24, (s.h - 10) * 0.3, P["white"], rx=3, opacity=0.35)
    return s


def banner_wave():
    s = Svg(6, 1.2)
    w, h = s.w, s.h
    for side in (1, -1):
        x = 40 if side == 1 else w - 40
        s.poly([(x, 30), (x - side * 40, 40), (x - side * 20, h / 2 + 10), (x - side * 40, h - 20), (x, h - 30)], P["crimsonDark"], stroke=P["ink"])
    s.rect(40, 16, w - 80, h - 40, s.grad(P["crimson"], P["crimsonDark"]), rx=18, stroke=P["ink"], width=OUTLINE_BOARD)
    s.rect(60, 24, w - 120, 12, P["white"], rx=6, opacity=0.25)
    return s


def title_banner():
    """The ribbon the game's name is written on, on the title screen (8 x 1.7)."""
    s = Svg(8, 1.7)
    w, h = s.w, s.h
    for side in (1, -1):
        x = 90 if side == 1 else w - 90
        s.poly([(x, 40), (x - side * 80, 56), (x - side * 46, h / 2 + 16), (x - side * 80, h - 24), (x, h - 40)],
               P["crimsonDark"], stroke=P["ink"], width=OUTLINE_BOARD)
    s.rect(90 + 6, 22 + 8, w - 180, h - 52, P["shadow"], rx=26, opacity=0.3)
    s.rect(90, 22, w - 180, h - 52, s.grad(P["crimson"], P["crimsonDark"]), rx=26, stroke=P["ink"], width=OUTLINE_BOARD)
    s.rect(110, 34, w - 220, h - 76, None, rx=18, stroke=P["gold"], width=5)
    s.rect(130, 40, w - 260, 14, P["white"], rx=7, opacity=0.25)
    for x in (150, w - 150):
        s.poly(star_points(x, h / 2 - 4, 26, 11), P["gold"], stroke=P["ink"], width=3)
    return s


def flick_wave():
    s = Svg(2.2, 0.6)
    s.ellipse(s.w / 2, s.h / 2, s.w * 0.48, s.h * 0.42, s.radial(P["goldLight"], P["gold"]), opacity=0.8)
    return s


def loading_sign():
    s = Svg(0.8, 0.8)
    c = s.w / 2
    for i in range(8):
        a = math.radians(i * 45)
        s.circle(c + math.cos(a) * 28, c + math.sin(a) * 28, 4 + i * 0.8, P["white"], opacity=0.3 + i * 0.09, stroke=P["ink"], width=1.5)
    return s


def solid(w, h, colour, alpha=1.0):
    s = Svg(w, h)
    s.rect(0, 0, s.w, s.h, colour, opacity=alpha)
    return s


def door_half(side):
    """One half of the loading door (9 x 10), its meeting edge at the screen's centre."""
    s = Svg(9, 10)
    w, h = s.w, s.h
    s.rect(0, 0, w, h, s.grad(P["steelLight"], P["steelDark"]), stroke=P["ink"], width=OUTLINE_BOARD)
    for y in range(100, int(h), 200):
        s.rect(0, y - 6, w, 12, P["steelDark"], opacity=0.6)
    for x in range(60, int(w), 160):
        for y in range(40, int(h), 200):
            s.circle(x, y, 7, P["steelLight"], stroke=P["ink"], width=2)
    edge = w - 30 if side == "Left" else 30
    s.rect(min(edge, w - edge) if False else (w - 60 if side == "Left" else 0), 0, 60, h, P["steelDark"], stroke=P["ink"], width=OUTLINE)
    # half of the emblem in the middle of the seam
    cx = w if side == "Left" else 0
    s.circle(cx, h / 2, 190, P["wood"], stroke=P["ink"], width=OUTLINE_BOARD)
    s.circle(cx, h / 2, 160, s.radial(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=OUTLINE)
    s.poly(star_points(cx, h / 2, 110, 45), P["crimson"], stroke=P["ink"], width=OUTLINE)
    return s


def language_mark():
    s = Svg(2.8, 1.15)
    s.rect(6, 6, s.w - 12, s.h - 12, P["gold"], rx=40, opacity=0.35, stroke=P["goldDark"], width=OUTLINE_BOARD)
    return s


def land_slot():
    """A cannon slot: a stone platform with four corner studs (top-down, 1.2 x 1.2)."""
    s = Svg(1.2, 1.2)
    w = s.w
    s.rect(14 + SHADOW, 14 + SHADOW, w - 28, w - 28, P["shadow"], rx=22, opacity=SHADOW_ALPHA)
    s.rect(14, 14, w - 28, w - 28, s.grad(P["stoneLight"], P["stoneDark"]), rx=22, stroke=P["ink"])
    s.rect(30, 30, w - 60, w - 60, P["stone"], rx=14, stroke=P["stoneDark"], width=3)
    s.circle(w / 2, w / 2, 26, None, stroke=P["stoneLight"], width=5)
    s.line(w / 2 - 16, w / 2, w / 2 + 16, w / 2, P["stoneLight"], 5)
    s.line(w / 2, w / 2 - 16, w / 2, w / 2 + 16, P["stoneLight"], 5)
    for x, y in ((30, 30), (w - 30, 30), (30, w - 30), (w - 30, w - 30)):
        s.circle(x, y, 6, P["stoneDark"], stroke=P["ink"], width=2)
    return s


def make_all():
    made = []
    for name, (w, h, look) in BOARDS.items():
        made.append(write(name, board(w, h, look)))
    for name, (w, h, col) in BUTTONS.items():
        made.append(write(name, button(w, h, col)))
        made.append(write(name + "Pressed", button(w, h, col, "pressed")))
        made.append(write(name + "Dimmed", button(w, h, col, "dimmed")))
    for look in ("normal", "pressed", "dimmed"):
        suffix = "" if look == "normal" else look.capitalize()
        for col in ("green", "blue", "orange", "crimson"):
            made.append(write("UI/Button%s%s" % (col.capitalize(), suffix), button(2.4, 0.9, col, look)))
        made.append(write("UI/BtnClose" + suffix, close_button(look)))
    made.append(write("BtnCloseBackUp", close_button()))
    made.append(write("BtnCloseBackUpPressed", close_button("pressed")))
    made.append(write("UI/IconMoney", coin()))
    made.append(write("UI/NotEnoughMoney", coin(1.0, cross=True)))
    made.append(write("UI/IconHeart", heart()))
    made.append(write("UI/IconQuarn", gem()))
    made.append(write("UI/IconExp", exp_icon()))
    made.append(write("UI/StarCampaign", star(1, P["gold"], P["goldDark"])))
    made.append(write("UI/StarMode", star(1, P["violetLight"], P["violetDark"])))
    made.append(write("UI/StarEmpty", star(1, P["greyLight"], P["greyDark"])))
    for kind, name in (("land", "Land"), ("sea", "Sea"), ("sky", "Sky")):
        made.append(write("UI/IconRoad" + name, road_icon(kind)))
    made.append(write("UI/DirectionEnemyArrow", arrow()))
    made.append(write("UI/TapHint", tap_hint()))
    for n in (1, 2, 3):
        made.append(write("UI/LevelMap%d" % n, level_badge(n)))
    made.append(write("UI/BtnPause", round_button("pause")))
    made.append(write("UI/BtnPausePressed", round_button("play", True)))
    made.append(write("UI/BtnX2Speed", round_button("x2")))
    made.append(write("UI/BtnX2SpeedPressed", round_button("x2", True)))
    for k in range(1, 6):
        made.append(write("UI/BtnCannon%d" % k, slot_button(k)))
    made.append(write("UI/BtnLisItem", slot_button("bag")))
    made.append(write("UI/LineSplit", line_split()))
    made.append(write("UI/SprVideo", video_icon()))
    made.append(write("UI/Hero1", hero_portrait()))
    made.append(write("UI/BarExp", bar(4, 0.3, P["exp"], P["expDark"])))
    made.append(write("UI/BarExpBack", bar(4, 0.3, None, None, back=True)))
    made.append(write("UI/BarHp", bar(0.5, 0.1, P["green"], P["greenDark"])))
    made.append(write("UI/BarHpBack", bar(0.5, 0.1, None, None, back=True)))
    made.append(write("UI/BannerWave", banner_wave()))
    made.append(write("UI/FlickWave", flick_wave()))
    made.append(write("TitleBanner", title_banner()))
    made.append(write("LoadingSign", loading_sign()))
    made.append(write("DarkNight", solid(4, 2.4, "#000000")))
    made.append(write("UI/Dim", solid(4, 2.4, "#000000", 0.6)))
    made.append(write("DoorLoadingLeft", door_half("Left")))
    made.append(write("DoorLoadingRight", door_half("Right")))
    made.append(write("BgChooseLanguage", language_mark()))
    made.append(write("Map/LandSlot", land_slot()))
    return made
