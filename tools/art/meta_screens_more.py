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


def make_all():
    made = [write("UI/ModeCard", board(4.4, 5.2, "parchment"))]
    made.append(write("UI/BoardStages", board(11, 7, "parchment")))
    made.append(write("UI/ItemsHacked", items_cover()))
    made.append(write("UI/MapBranch", branch_flag()))
    made.append(write("UI/BranchPlay", branch_play()))
    made.append(write("UI/LevelMarker", level_marker()))
    made.append(write("UI/RewardPopup", reward_popup()))
    made.append(write("UI/BoardPremium", board(8, 4.4, "victory")))
    return made


if __name__ == "__main__":
    print("%d pictures written" % len(make_all()))
