"""Pictures of the map screen's own boards: the shop (board, tabs, row cards), the hero board
(panels, hero buttons, frames, upgrade steps, information buttons), the skill panel, the settings
board with its slider, the avatar chooser, the name board, the menu buttons and the badge. Drawn
at the size the scenes show them."""
from style import P, OUTLINE, OUTLINE_BOARD, Svg, star_points, write
from ui import board, button


def tab(selected):
    s = Svg(2.6, 0.8)
    top, bottom = (P["goldLight"], P["gold"]) if selected else (P["woodLight"], P["wood"])
    s.rect(6, 8, s.w - 12, s.h - 8, s.grad(top, bottom), rx=18, stroke=P["ink"], width=OUTLINE)
    s.rect(24, 14, s.w - 48, 10, P["white"], rx=5, opacity=0.3)
    return s


def row_card(w=3.3, h=4.0):
    s = Svg(w, h)
    s.rect(10, 12, s.w - 14, s.h - 16, P["shadow"], rx=24, opacity=0.3)
    s.rect(6, 6, s.w - 14, s.h - 16, s.grad(P["navyLight"], P["navyDark"]), rx=24, stroke=P["ink"],
           width=OUTLINE)
    s.rect(22, 22, s.w - 46, s.h * 0.5, P["night"], rx=16, opacity=0.35)
    return s


def hero_button():
    s = Svg(1.3, 1.3)
    s.rect(8, 10, s.w - 14, s.h - 14, P["shadow"], rx=18, opacity=0.3)
    s.rect(5, 5, s.w - 14, s.h - 14, s.grad(P["steelLight"], P["steelDark"]), rx=18, stroke=P["ink"],
           width=OUTLINE)
    s.rect(16, 16, s.w - 36, s.h - 36, s.grad(P["navy"], P["navyDark"]), rx=12)
    return s


def frame(colour):
    s = Svg(1.45, 1.45)
    s.rect(6, 6, s.w - 12, s.h - 12, None, rx=20, stroke=P["ink"], width=14)
    s.rect(6, 6, s.w - 12, s.h - 12, None, rx=20, stroke=P[colour], width=8)
    return s


def step(on):
    s = Svg(0.26, 0.26)
    c = s.w / 2
    s.circle(c + 2, c + 2, 10, P["shadow"], opacity=0.28)
    s.circle(c, c, 10, s.grad(P["goldLight"], P["goldDark"]) if on else P["greyDark"], stroke=P["ink"], width=3)
    return s


def info_button():
    s = Svg(0.55, 0.55)
    c = s.w / 2
    s.circle(c + 3, c + 3, 24, P["shadow"], opacity=0.28)
    s.circle(c, c, 24, s.grad(P["blueLight"], P["blueDark"]), stroke=P["ink"], width=OUTLINE)
    s.circle(c, c - 11, 4.5, P["white"])
    s.rect(c - 4, c - 3, 8, 18, P["white"], rx=3)
    return s


def plus_button():
    s = Svg(0.55, 0.55)
    c = s.w / 2
    s.circle(c + 3, c + 3, 24, P["shadow"], opacity=0.28)
    s.circle(c, c, 24, s.grad(P["greenLight"], P["greenDark"]), stroke=P["ink"], width=OUTLINE)
    s.rect(c - 13, c - 4, 26, 8, P["white"], rx=3)
    s.rect(c - 4, c - 13, 8, 26, P["white"], rx=3)
    return s


def arrow_down():
    s = Svg(0.5, 0.5)
    c = s.w / 2
    s.poly([(c - 20, 10), (c + 20, 10), (c, 42)], s.grad(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=OUTLINE)
    return s


def badge():
    s = Svg(0.36, 0.36)
    c = s.w / 2
    s.circle(c, c, 15, s.grad(P["crimsonLight"], P["crimsonDark"]), stroke=P["ink"], width=3)
    s.rect(c - 2.5, c - 9, 5, 11, P["white"], rx=2)
    s.circle(c, c + 7, 2.8, P["white"])
    return s


def menu_icon(kind):
    s = Svg(1.1, 1.1)
    c = s.w / 2
    colour = {"shop": "gold", "hero": "crimson", "setting": "blue"}[kind]
    s.circle(c + 4, c + 4, 48, P["shadow"], opacity=0.28)
    s.circle(c, c, 48, s.grad(P[colour + "Light"], P[colour + "Dark"]), stroke=P["ink"], width=OUTLINE_BOARD)
    if kind == "shop":
        # a Quarn gem
        s.poly([(c, c - 26), (c + 24, c - 6), (c, c + 28), (c - 24, c - 6)], s.grad(P["quarnLight"], P["quarnDark"]),
               stroke=P["ink"], width=OUTLINE)
        s.line(c - 24, c - 6, c + 24, c - 6, P["ink"], 3)
    elif kind == "hero":
        s.poly(star_points(c, c, 28, 12), s.grad(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=OUTLINE)
    else:
        for k in range(8):
            import math
            a = math.radians(45 * k)
            s.line(c + math.cos(a) * 16, c + math.sin(a) * 16, c + math.cos(a) * 30, c + math.sin(a) * 30,
                   P["ink"], 14)
            s.line(c + math.cos(a) * 16, c + math.sin(a) * 16, c + math.cos(a) * 28, c + math.sin(a) * 28,
                   P["steelLight"], 8)
        s.circle(c, c, 20, P["steelLight"], stroke=P["ink"], width=OUTLINE)
        s.circle(c, c, 8, P["ink"])
    s.ellipse(c - 14, c - 32, 18, 6, P["white"], opacity=0.35)
    return s


def make_all():
    made = []
    for name, (w, h) in (("UI/BoardShop", (12.4, 7.8)), ("UI/BoardHeroList", (5.0, 7.8)),
                         ("UI/BoardHeroInfo", (10.6, 7.8)), ("UI/BoardSetting", (8.0, 6.2)),
                         ("UI/BoardIconHero", (7.0, 6.0)), ("UI/BoardChangeName", (7.0, 3.2)),
                         ("UI/BoardInfoSkill", (6.6, 3.8))):
        made.append(write(name, board(w, h, "parchment")))
    made.append(write("UI/TabIdle", tab(False)))
    made.append(write("UI/TabChoosed", tab(True)))
    made.append(write("UI/RowShop", row_card()))
    made.append(write("UI/RowShopItem", row_card(2.8, 2.45)))
    made.append(write("UI/HeroButton", hero_button()))
    made.append(write("UI/FrameChoosed", frame("gold")))
    made.append(write("UI/FrameUsing", frame("green")))
    made.append(write("UI/StepOn", step(True)))
    made.append(write("UI/StepOff", step(False)))
    made.append(write("UI/BtnInfo", info_button()))
    made.append(write("UI/BtnPlus", plus_button()))
    made.append(write("UI/ArrowSkill", arrow_down()))
    made.append(write("UI/Badge", badge()))
    for kind, name in (("shop", "UI/MenuShop"), ("hero", "UI/MenuHero"), ("setting", "UI/MenuSetting")):
        made.append(write(name, menu_icon(kind)))
    made.append(write("UI/BtnShopBuy", button(2.6, 0.8, "green")))
    made.append(write("UI/BtnHeroAction", button(2.8, 0.8, "orange")))
    return made
