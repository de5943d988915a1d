"""The maker's other games on the map screen: the more-games menu button, the more-games board, the
banner frame with its loading sign, the page dots and arrows, the plate of the four-game row and the
four game icons (house style of style.py)."""
import math

from reward_boards import board, round_button
from style import OUTLINE, OUTLINE_BOARD, P, Svg, star_points, write


def menu_more_games():
    s, c = round_button("blue")
    for i, color in enumerate(("orange", "green", "crimson", "gold")):
        x = c - 25 + (i % 2) * 27
        y = c - 25 + (i // 2) * 27
        s.rect(x, y, 23, 23, s.grad(P[color + "Light"], P[color + "Dark"]), rx=5, stroke=P["ink"], width=3)
    return s


def banner():
    s = Svg(7.2, 3.4)
    s.rect(10, 12, s.w - 16, s.h - 18, P["shadow"], rx=26, opacity=0.3)
    s.rect(4, 4, s.w - 16, s.h - 18, s.grad(P["wood"], P["woodLight"]), rx=26, stroke=P["ink"], width=OUTLINE_BOARD)
    # the picture's window, then the title band under it
    s.rect(26, 22, s.w - 60, 262, s.grad(P["navyDark"], P["night"]), rx=14, stroke=P["ink"], width=4)
    s.rect(40, 288, s.w - 88, 40, s.grad(P["gold"], P["goldDark"]), rx=12, stroke=P["ink"], width=4)
    return s


def loading_sign():
    s = Svg(0.9, 0.9)
    c = s.w / 2
    for k in range(8):
        a = math.radians(-90 + k * 45)
        s.circle(c + 30 * math.cos(a), c + 30 * math.sin(a), 9 - k * 0.6, P["goldLight"], stroke=P["ink"], width=2.5,
                 opacity=1 - k * 0.1)
    return s


def page_dot(on):
    s = Svg(0.3, 0.3)
    c = s.w / 2
    if on:
        s.circle(c, c, 11, s.radial(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=3)
    else:
        s.circle(c, c, 11, s.radial(P["greyLight"], P["greyDark"]), stroke=P["ink"], width=3, opacity=0.9)
    return s


def arrow(left):
    s = Svg(0.7, 0.9)
    s.rect(6, 8, s.w - 10, s.h - 12, P["shadow"], rx=16, opacity=0.3)
    s.rect(3, 3, s.w - 10, s.h - 12, s.grad(P["orangeLight"], P["orangeDark"]), rx=16, stroke=P["ink"],
           width=OUTLINE)
    cx, cy = s.w / 2 - 2, s.h / 2 - 3
    d = -1 if left else 1
    s.poly([(cx - 12 * d, cy - 22), (cx + 14 * d, cy), (cx - 12 * d, cy + 22)], P["white"], stroke=P["ink"],
           width=3)
    return s


def plate():
    s = Svg(4.3, 1.1)
    s.rect(10, 12, s.w - 16, s.h - 18, P["shadow"], rx=22, opacity=0.3)
    s.rect(4, 4, s.w - 16, s.h - 18, s.grad(P["woodLight"], P["wood"]), rx=22, stroke=P["ink"], width=OUTLINE_BOARD)
    for x in (110, 210, 310):
        s.line(x, 16, x, s.h - 26, P["wood"], width=3)
    return s


def icon_tile(color):
    s = Svg(1.05, 1.05)
    s.rect(7, 9, s.w - 10, s.h - 12, P["shadow"], rx=18, opacity=0.3)
    s.rect(3, 3, s.w - 10, s.h - 12, s.grad(P[color + "Light"], P[color + "Dark"]), rx=18, stroke=P["ink"],
           width=OUTLINE)
    return s, (s.w - 7) / 2, (s.h - 9) / 2


def icon_castle():
    s, cx, cy = icon_tile("blue")
    s.rect(cx - 26, cy - 10, 52, 38, s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"], width=3)
    for k in range(3):
        s.rect(cx - 26 + k * 20, cy - 20, 12, 12, P["stone"], stroke=P["ink"], width=3)
    s.path("M%s %s v-12 a8 8 0 0 1 16 0 v12 z" % (cx - 8, cy + 28), P["night"], stroke=P["ink"], width=3)
    s.poly([(cx, cy - 40), (cx + 16, cy - 33), (cx, cy - 27)], P["crimson"], stroke=P["ink"], width=2.5)
    s.line(cx, cy - 40, cx, cy - 20, P["ink"], width=3)
    return s


def icon_ship():
    s, cx, cy = icon_tile("quarn")
    s.path("M%s %s h60 l-12 18 h-36 z" % (cx - 30, cy + 8), s.grad(P["earthLight"], P["earthDark"]),
           stroke=P["ink"], width=3)
    s.line(cx, cy + 8, cx, cy - 36, P["ink"], width=3.5)
    s.poly([(cx + 2, cy - 34), (cx + 26, cy - 2), (cx + 2, cy - 2)], P["panel"], stroke=P["ink"], width=3)
    s.poly([(cx - 2, cy - 28), (cx - 22, cy - 2), (cx - 2, cy - 2)], P["panelDark"], stroke=P["ink"], width=3)
    s.path("M%s %s q10 -6 20 0 t20 0 t20 0" % (cx - 30, cy + 32), None, stroke=P["white"], width=3)
    return s


def icon_rocket():
    s, cx, cy = icon_tile("violet")
    s.path("M%s %s q14 14 14 38 h-28 q0 -24 14 -38 z" % (cx, cy - 36), s.grad(P["steelLight"], P["steelDark"]),
           stroke=P["ink"], width=3)
    s.circle(cx, cy - 8, 6, P["sky"], stroke=P["ink"], width=2.5)
    s.poly([(cx - 14, cy - 4), (cx - 24, cy + 12), (cx - 14, cy + 8)], P["crimson"], stroke=P["ink"], width=2.5)
    s.poly([(cx + 14, cy - 4), (cx + 24, cy + 12), (cx + 14, cy + 8)], P["crimson"], stroke=P["ink"], width=2.5)
    s.poly([(cx - 8, cy + 8), (cx, cy + 32), (cx + 8, cy + 8)], P["orange"], stroke=P["ink"], width=2.5)
    return s


def icon_star():
    s, cx, cy = icon_tile("green")
    s.poly(star_points(cx, cy, 34, 15), s.grad(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=3.5)
    s.ellipse(cx - 8, cy - 14, 8, 4, P["white"], opacity=0.5)
    return s


def make_all():
    made = [write("UI/MenuMoreGame", menu_more_games()),
            write("UI/BoardMoreGames", board(9, 6.2, "navy", "blue")),
            write("UI/MoreGameBanner", banner()),
            write("UI/MoreGameLoading", loading_sign()),
            write("UI/PageDot", page_dot(False)),
            write("UI/PageDotOn", page_dot(True)),
            write("UI/MoreGameArrowLeft", arrow(True)),
            write("UI/MoreGameArrowRight", arrow(False)),
            write("UI/GameOtherBack", plate())]
    for n, maker in enumerate((icon_castle, icon_ship, icon_rocket, icon_star), 1):
        made.append(write("UI/MoreGameIcon%d" % n, maker()))
    return made
