"""The ranking panel of the map screen: the board with its card and list panels, the tabs, the text
fields, the list row, the follow button and its mark, the two states of the social button and the
menu button (house style of style.py)."""
from style import OUTLINE, OUTLINE_BOARD, P, Svg, write
from reward_boards import round_button


def board():
    s = Svg(13.6, 7.6)
    s.rect(14, 16, s.w - 22, s.h - 24, P["shadow"], rx=34, opacity=0.35)
    s.rect(8, 8, s.w - 22, s.h - 24, s.grad(P["woodLight"], P["wood"]), rx=34, stroke=P["ink"], width=OUTLINE_BOARD)
    # The player's card (left) and the list with its tabs (right).
    s.rect(30, 92, 392, 630, s.grad(P["navy"], P["navyDark"]), rx=22, stroke=P["ink"], width=4.2)
    s.rect(440, 92, 890, 630, s.grad(P["navy"], P["navyDark"]), rx=22, stroke=P["ink"], width=4.2)
    s.rect(52, 110, 348, 12, P["white"], rx=6, opacity=0.18)
    s.rect(462, 110, 846, 12, P["white"], rx=6, opacity=0.18)
    # The title plate: a gold banner with a laurel of three bars.
    s.path("M400 14 L960 14 L920 76 L440 76 Z", s.grad(P["gold"], P["goldDark"]), P["ink"], OUTLINE_BOARD)
    s.rect(430, 22, 500, 8, P["goldLight"], rx=4, opacity=0.6)
    return s


def tab():
    s = Svg(2.1, 0.62)
    s.rect(6, 8, s.w - 10, s.h - 10, P["shadow"], rx=14, opacity=0.28)
    s.rect(3, 3, s.w - 10, s.h - 10, s.grad(P["orangeLight"], P["orange"]), rx=14, stroke=P["ink"], width=OUTLINE)
    s.rect(18, 10, s.w - 42, 8, P["white"], rx=4, opacity=0.4)
    return s


def field(w):
    s = Svg(w, 0.6)
    s.rect(4, 4, s.w - 8, s.h - 8, s.grad(P["panelDark"], P["panel"]), rx=12, stroke=P["ink"], width=OUTLINE)
    # Inset: the shade falls on the top edge of a sunken field.
    s.rect(14, 10, s.w - 28, 6, P["shadow"], rx=3, opacity=0.15)
    return s


def row():
    s = Svg(8.3, 0.55)
    s.rect(6, 7, s.w - 10, s.h - 10, P["shadow"], rx=12, opacity=0.28)
    s.rect(3, 3, s.w - 10, s.h - 10, s.grad(P["navyLight"], P["navy"]), rx=12, stroke=P["ink"], width=OUTLINE)
    return s


def follow():
    s = Svg(0.46, 0.46)
    c = s.w / 2
    s.circle(c + 2, c + 3, 19, P["shadow"], opacity=0.28)
    s.circle(c, c, 19, s.radial(P["panel"], P["panelDark"]), stroke=P["ink"], width=OUTLINE)
    return s


def follow_on():
    s = Svg(0.4, 0.4)
    s.path("M8 21 L16 30 L32 10", None, P["ink"], 10)
    s.path("M8 21 L16 30 L32 10", None, P["greenLight"], 5.5)
    return s


def person(s, cx, cy, r, color):
    """A round head over shoulders: the social profile's sign."""
    s.circle(cx, cy - r * 0.35, r * 0.42, P[color + "Light"], stroke=P["ink"], width=3)
    s.path("M%.1f %.1f a%.1f %.1f 0 0 1 %.1f 0 z" % (cx - r * 0.75, cy + r * 0.75, r * 0.75, r * 0.7, r * 1.5),
           P[color + "Light"], P["ink"], 3)


def social(signed_in):
    s = Svg(3.3, 0.75)
    face = "green" if signed_in else "blue"
    s.rect(6, 9, s.w - 10, s.h - 12, P["shadow"], rx=18, opacity=0.28)
    s.rect(3, 3, s.w - 10, s.h - 12, s.grad(P[face + "Light"], P[face + "Dark"]), rx=18, stroke=P["ink"],
           width=OUTLINE)
    s.rect(22, 10, s.w - 50, 8, P["white"], rx=4, opacity=0.35)
    s.circle(40, s.h / 2 - 2, 24, P[face + "Dark"], stroke=P["ink"], width=3)
    person(s, 40, s.h / 2 - 2, 22, "gold" if signed_in else "grey")
    return s


def menu_rank():
    s, c = round_button("gold")
    # A podium of three steps, the winner's in the middle.
    for x, h, color in ((c - 30, 22, "stone"), (c + 10, 16, "earth"), (c - 10, 34, "gold")):
        s.rect(x, c + 26 - h, 20, h, s.grad(P[color + "Light"], P[color + "Dark"]), rx=2, stroke=P["ink"],
               width=3)
    s.circle(c, c - 22, 9, P["goldLight"], stroke=P["ink"], width=3)
    return s


def make_all():
    made = [write("UI/BoardRank", board()), write("UI/RankTab", tab()), write("UI/RankField", field(3.4)),
            write("UI/RankFieldWide", field(6.4)), write("UI/RankUserRow", row()), write("UI/RankFollow", follow()),
            write("UI/RankFollowOn", follow_on()), write("UI/RankSocialOut", social(False)),
            write("UI/RankSocialIn", social(True)), write("UI/MenuRank", menu_rank())]
    return made
