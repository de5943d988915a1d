"""The reward boards of the map screen: their menu buttons, the boards, day cells, gift rows, the
lucky wheel with its pointer, gift boxes, VIP badges and the notice badge (house style of style.py)."""
import math

from style import OUTLINE, OUTLINE_BOARD, P, Svg, star_points, write


def board(w, h, face="navy", rim="blue"):
    s = Svg(w, h)
    s.rect(14, 16, s.w - 22, s.h - 24, P["shadow"], rx=34, opacity=0.35)
    s.rect(8, 8, s.w - 22, s.h - 24, s.grad(P[rim], P[rim + "Dark"]), rx=34, stroke=P["ink"], width=OUTLINE_BOARD)
    s.rect(34, 84, s.w - 74, s.h - 126, s.grad(P[face], P[face + "Dark"]), rx=22, stroke=P["ink"], width=4.2)
    s.rect(s.w * 0.2, 42, s.w * 0.6 - 14, 70, s.grad(P["gold"], P["goldDark"]), rx=14, stroke=P["ink"], width=4.8)
    return s


def round_button(color):
    s = Svg(1.1, 1.1)
    c = s.w / 2
    s.circle(c + 3, c + 5, 50, P["shadow"], opacity=0.3)
    s.circle(c, c, 50, s.radial(P[color + "Light"], P[color + "Dark"]), stroke=P["ink"], width=OUTLINE)
    s.ellipse(c - 14, c - 26, 22, 10, P["white"], opacity=0.35)
    return s, c


def gift_box(s, cx, cy, r, body="crimson", ribbon="gold"):
    s.rect(cx - r, cy - r * 0.45, 2 * r, r * 1.4, s.grad(P[body + "Light"], P[body + "Dark"]), rx=4,
           stroke=P["ink"], width=OUTLINE)
    s.rect(cx - r * 1.1, cy - r * 0.8, 2.2 * r, r * 0.45, s.grad(P[body], P[body + "Dark"]), rx=4,
           stroke=P["ink"], width=OUTLINE)
    s.rect(cx - r * 0.18, cy - r * 0.8, r * 0.36, r * 1.75, P[ribbon], stroke=P["ink"], width=2.5)
    s.ellipse(cx - r * 0.45, cy - r * 0.95, r * 0.4, r * 0.22, P[ribbon], stroke=P["ink"], width=2.5)
    s.ellipse(cx + r * 0.45, cy - r * 0.95, r * 0.4, r * 0.22, P[ribbon], stroke=P["ink"], width=2.5)


def menu_daily():
    s, c = round_button("orange")
    gift_box(s, c, c + 8, 26)
    return s


def menu_win():
    s, c = round_button("green")
    s.path("M%s %s h48 v14 a24 24 0 0 1 -48 0 z" % (c - 24, c - 26), s.grad(P["goldLight"], P["goldDark"]),
           stroke=P["ink"], width=OUTLINE)
    s.rect(c - 6, c + 10, 12, 14, P["goldDark"], stroke=P["ink"], width=3)
    s.rect(c - 18, c + 22, 36, 9, P["gold"], rx=3, stroke=P["ink"], width=3)
    return s


def menu_wheel():
    s, c = round_button("violet")
    wheel_face(s, c, c, 34, 8)
    return s


def menu_quest():
    s, c = round_button("blue")
    s.rect(c - 22, c - 30, 44, 58, s.grad(P["panel"], P["panelDark"]), rx=6, stroke=P["ink"], width=OUTLINE)
    for k in range(3):
        s.line(c - 12, c - 16 + 14 * k, c + 14, c - 16 + 14 * k, P["wood"], 4)
    s.path("M%s %s l6 6 l12 -14" % (c + 4, c + 14), None, P["green"], 5)
    return s


def menu_star():
    s, c = round_button("gold")
    s.poly(star_points(c, c + 2, 32, 14), s.grad(P["goldLight"], P["orange"]), stroke=P["ink"], width=OUTLINE)
    return s


def menu_vip():
    s, c = round_button("crimson")
    crown(s, c, c, 30)
    return s


def menu_gift_map():
    s, c = round_button("green")
    s.rect(c - 28, c - 20, 56, 40, s.grad(P["grassLight"], P["grassDark"]), rx=6, stroke=P["ink"], width=OUTLINE)
    gift_box(s, c + 4, c + 2, 14, "crimson")
    return s


def menu_bonus():
    s, c = round_button("quarn")
    s.ellipse(c, c + 6, 26, 18, s.grad(P["quarnLight"], P["quarnDark"]), stroke=P["ink"], width=OUTLINE)
    s.ellipse(c, c - 6, 26, 18, s.grad(P["quarnLight"], P["quarn"]), stroke=P["ink"], width=OUTLINE)
    s.poly(star_points(c + 24, c - 26, 12, 5), P["goldLight"], stroke=P["ink"], width=2.5)
    return s


def menu_starter():
    s, c = round_button("orange")
    gift_box(s, c, c + 8, 26, "green", "goldLight")
    return s


def crown(s, cx, cy, r, fill=("goldLight", "goldDark")):
    pts = [(cx - r, cy + r * 0.5), (cx - r, cy - r * 0.5), (cx - r * 0.5, cy), (cx, cy - r * 0.8),
           (cx + r * 0.5, cy), (cx + r, cy - r * 0.5), (cx + r, cy + r * 0.5)]
    s.poly(pts, s.grad(P[fill[0]], P[fill[1]]), stroke=P["ink"], width=OUTLINE)
    s.circle(cx, cy + r * 0.15, r * 0.16, P["crimson"], stroke=P["ink"], width=2)


def wheel_face(s, cx, cy, r, n):
    colors = ["crimson", "gold", "blue", "green", "violet", "orange"]
    for i in range(n):
        a0 = math.radians(360.0 * i / n - 90 - 180.0 / n)
        a1 = math.radians(360.0 * (i + 1) / n - 90 - 180.0 / n)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        s.path("M%.2f %.2f L%.2f %.2f A%.2f %.2f 0 0 1 %.2f %.2f Z" % (cx, cy, x0, y0, r, r, x1, y1),
               P[colors[i % len(colors)]], P["ink"], 2.5)
    s.circle(cx, cy, r, None, P["ink"], OUTLINE)
    s.circle(cx, cy, r * 0.16, P["goldLight"], P["ink"], 3)


def wheel():
    s = Svg(4.4, 4.4)
    c = s.w / 2
    s.circle(c + 6, c + 8, 212, P["shadow"], opacity=0.3)
    s.circle(c, c, 214, s.grad(P["gold"], P["goldDark"]), stroke=P["ink"], width=OUTLINE_BOARD)
    wheel_face(s, c, c, 196, 12)
    for i in range(12):
        a = math.radians(30 * i - 90 + 15)
        s.circle(c + 205 * math.cos(a), c + 205 * math.sin(a), 5, P["goldLight"], P["ink"], 1.5)
    return s


def pointer():
    s = Svg(0.6, 0.7)
    c = s.w / 2
    s.poly([(c - 24, 8), (c + 24, 8), (c, 62)], s.grad(P["crimsonLight"], P["crimsonDark"]), stroke=P["ink"],
           width=OUTLINE)
    s.circle(c, 14, 9, P["goldLight"], P["ink"], 3)
    return s


def cell(w, h, face):
    s = Svg(w, h)
    s.rect(6, 8, s.w - 10, s.h - 12, P["shadow"], rx=12, opacity=0.28)
    s.rect(4, 4, s.w - 10, s.h - 12, s.grad(P[face], P[face + "Dark"]), rx=12, stroke=P["ink"], width=OUTLINE)
    return s


def check_mark():
    s = Svg(0.5, 0.5)
    s.path("M10 26 L20 38 L40 12", None, P["ink"], 12)
    s.path("M10 26 L20 38 L40 12", None, P["greenLight"], 7)
    return s


def badge():
    s = Svg(0.36, 0.36)
    c = s.w / 2
    s.circle(c, c, 15, s.radial(P["crimsonLight"], P["crimsonDark"]), stroke=P["ink"], width=3)
    s.rect(c - 2.5, c - 9, 5, 11, P["white"], rx=2)
    s.circle(c, c + 6, 2.6, P["white"])
    return s


def bar(fill):
    s = Svg(2.0, 0.3)
    s.rect(3, 3, s.w - 6, s.h - 6, s.grad(P[fill + "Light"], P[fill + "Dark"]), rx=12, stroke=P["ink"], width=3)
    return s


def vip_badge(tier):
    s = Svg(1, 1)
    c = s.w / 2
    color = ("blue", "violet", "gold")[tier - 1]
    s.poly(star_points(c, c, 46, 36, 12), s.grad(P[color + "Light"], P[color + "Dark"]), stroke=P["ink"],
           width=OUTLINE)
    crown(s, c, c + 2, 22)
    for k in range(tier):
        s.circle(c - (tier - 1) * 8 + 16 * k, c + 30, 5, P["white"], P["ink"], 2)
    return s


def pack(color):
    s = Svg(2.2, 2.2)
    s.rect(8, 10, s.w - 14, s.h - 16, P["shadow"], rx=20, opacity=0.3)
    s.rect(4, 4, s.w - 14, s.h - 16, s.grad(P[color + "Light"], P[color + "Dark"]), rx=20, stroke=P["ink"],
           width=OUTLINE)
    gift_box(s, s.w / 2 - 5, s.h / 2 - 10, 48)
    return s


def make_all():
    made = []
    for name, maker in (("MenuDailyGift", menu_daily), ("MenuWinGift", menu_win), ("MenuWheel", menu_wheel),
                        ("MenuQuest", menu_quest), ("MenuStarGift", menu_star), ("MenuVip", menu_vip),
                        ("MenuGiftMap", menu_gift_map), ("MenuBonus", menu_bonus), ("MenuStarter", menu_starter)):
        made.append(write("UI/" + name, maker()))
    made.append(write("UI/BoardReward", board(13, 8.6)))
    made.append(write("UI/BoardRewardSmall", board(8, 5.2, "navy", "violet")))
    made.append(write("UI/CellDay", cell(1.4, 1.3, "panel")))
    made.append(write("UI/CellDayToday", cell(1.4, 1.3, "orange")))
    made.append(write("UI/RowGift", cell(11, 0.95, "panel")))
    made.append(write("UI/CheckMark", check_mark()))
    made.append(write("UI/RewardBadge", badge()))
    made.append(write("UI/BarFill", bar("green")))
    made.append(write("UI/BarBack", bar("grey")))
    made.append(write("UI/Wheel", wheel()))
    made.append(write("UI/WheelPointer", pointer()))
    for t in (1, 2, 3):
        made.append(write("UI/Vip%d" % t, vip_badge(t)))
    made.append(write("UI/PackBonus", pack("quarn")))
    made.append(write("UI/PackStarter", pack("orange")))
    return made
