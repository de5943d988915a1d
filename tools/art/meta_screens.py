"""Pictures of the map screen and the pre-battle board: the background, the map buttons with
their lock, target ring, connector and difficulty boxes, the board and its panels, the choice and
slot frames, the Play, upgrade, buy and "No" buttons, level pips, the selection border, the ban
mark and the row-full badge. Drawn at the size the scenes show them."""
import math

from style import P, OUTLINE, OUTLINE_BOARD, Svg, star_points, write
from ui import board, button


def background():
    """Seamless from its right edge to its left: the map screen scrolls it with the strip."""
    s = Svg(17.8, 10)
    s.rect(0, 0, s.w, s.h, s.grad(P["sky"], P["grassLight"]))
    # rolling hills, lit from the top left; 20 waves of 89 units repeat exactly over the width
    for i, (y, col) in enumerate(((560, P["grassLight"]), (680, P["grass"]), (820, P["grassDark"]))):
        d = "M0,%d " % y
        for k in range(0, 20):
            x = k * 89
            d += "Q%.1f,%d %.1f,%d " % (x + 44.5, y - 60 + 30 * ((k + i) % 4), x + 89, y)
        d += "L%d,%d L0,%d Z" % (s.w, s.h, s.h)
        s.path(d, col)
    # a winding earth road that leaves the right edge where it enters the left one
    road = "M0,700 C150,620 295,620 445,620 S740,700 890,700 S1185,780 1335,780 S1630,780 1780,700"
    s.path(road, None, P["earthDark"], 46)
    s.path(road, None, P["earthLight"], 30)
    # bushes: clumps of leaf-green blobs without an ink ring, low on the hills, so that none reads
    # as an empty round button behind the map strip and the menus
    for x, y in ((260, 520), (1520, 500), (900, 900), (400, 940), (1400, 930)):
        s.ellipse(x + 4, y + 20, 52, 12, P["shadow"], opacity=0.18)
        for dx, dy, r, col in ((-24, 6, 20, P["grassDark"]), (22, 8, 18, P["grassDark"]), (0, -4, 24, P["grass"])):
            s.circle(x + dx, y + dy, r, col)
    return s


def map_button(look):
    s = Svg(1.5, 1.5)
    c = s.w / 2
    face = {"open": (P["blueLight"], P["blueDark"]), "target": (P["goldLight"], P["goldDark"]),
            "locked": (P["greyLight"], P["greyDark"])}[look]
    s.circle(c + 4, c + 4, 66, P["shadow"], opacity=0.28)
    s.circle(c, c, 66, s.grad(*face), stroke=P["ink"], width=OUTLINE_BOARD)
    s.circle(c, c, 48, s.grad(P["navy"], P["navyDark"]) if look != "locked" else P["greyDark"], stroke=P["ink"],
             width=OUTLINE)
    s.ellipse(c - 18, c - 36, 26, 9, P["white"], opacity=0.35)
    return s


def lock(w=0.6, h=0.7):
    s = Svg(w, h)
    bw, bh = s.w * 0.8, s.h * 0.5
    x0, y0 = (s.w - bw) / 2, s.h - bh - 6
    s.path("M%f,%f a%f,%f 0 0 1 %f,0 v%f" % (x0 + bw * 0.22, y0 + 2, bw * 0.28, bw * 0.3, bw * 0.56, 4), None,
           P["ink"], s.w * 0.16)
    s.path("M%f,%f a%f,%f 0 0 1 %f,0 v%f" % (x0 + bw * 0.22, y0 + 2, bw * 0.28, bw * 0.3, bw * 0.56, 4), None,
           P["steelLight"], s.w * 0.08)
    s.rect(x0, y0, bw, bh, s.grad(P["goldLight"], P["goldDark"]), rx=bw * 0.15, stroke=P["ink"], width=OUTLINE)
    s.circle(s.w / 2, y0 + bh * 0.45, bw * 0.1, P["ink"])
    return s


def target_ring():
    s = Svg(2, 2)
    c = s.w / 2
    s.circle(c, c, 90, None, P["ink"], 16)
    s.circle(c, c, 90, None, P["goldLight"], 9)
    for a in range(0, 360, 45):
        x, y = c + math.cos(math.radians(a)) * 90, c + math.sin(math.radians(a)) * 90
        s.circle(x, y, 8, P["gold"], stroke=P["ink"], width=3)
    return s


def connector():
    s = Svg(1, 0.16)
    for k in range(5):
        s.rect(4 + k * 20, 3, 12, 10, P["earthLight"], rx=5, stroke=P["ink"], width=3)
    return s


def level_box(next_):
    s = Svg(2.6, 0.5)
    main = (P["orangeLight"], P["orange"]) if next_ else (P["panel"], P["panelDark"])
    s.rect(4, 4, s.w - 8, s.h - 8, s.grad(*main), rx=18, stroke=P["ink"], width=OUTLINE)
    return s


def frame(w, h, face, rim):
    s = Svg(w, h)
    s.rect(6, 8, s.w - 10, s.h - 12, P["shadow"], rx=16, opacity=0.28)
    s.rect(4, 4, s.w - 10, s.h - 12, s.grad(*rim), rx=16, stroke=P["ink"], width=OUTLINE)
    s.rect(14, 14, s.w - 30, s.h - 32, s.grad(*face), rx=10, stroke=P["ink"], width=OUTLINE * 0.6)
    return s


def play_button(dimmed):
    s = button(2.6, 1.0, "green" if not dimmed else "grey")
    cx, cy = s.w / 2, s.h / 2 - 6
    s.poly([(cx - 22, cy - 24), (cx + 26, cy), (cx - 22, cy + 24)], P["white"], stroke=P["ink"], width=OUTLINE)
    return s


def pip(full):
    s = Svg(0.18, 0.18)
    c = s.w / 2
    s.poly(star_points(c, c, 8.5, 4), P["gold"] if full else P["greyLight"], stroke=P["ink"], width=2)
    return s


def border():
    s = Svg(1.3, 1.3)
    s.rect(5, 5, s.w - 10, s.h - 10, None, rx=18, stroke=P["ink"], width=12)
    s.rect(5, 5, s.w - 10, s.h - 10, None, rx=18, stroke=P["goldLight"], width=6)
    return s


def ban():
    s = Svg(1, 1)
    c = s.w / 2
    s.circle(c, c, 40, None, P["ink"], 16)
    s.circle(c, c, 40, None, P["crimson"], 10)
    d = 28
    s.line(c - d, c + d, c + d, c - d, P["ink"], 16)
    s.line(c - d, c + d, c + d, c - d, P["crimson"], 10)
    return s


def full_badge():
    s = Svg(0.8, 0.5)
    s.rect(4, 4, s.w - 8, s.h - 8, s.grad(P["crimsonLight"], P["crimsonDark"]), rx=16, stroke=P["ink"], width=OUTLINE)
    s.rect(s.w / 2 - 5, 12, 10, 16, P["white"], rx=4)
    s.circle(s.w / 2, 36, 5, P["white"])
    return s


def make_all():
    made = [write("UI/BgChooseMap", background())]
    for look, name in (("open", "MapButton"), ("target", "MapButtonTarget"), ("locked", "MapButtonLocked")):
        made.append(write("UI/" + name, map_button(look)))
    made.append(write("UI/Lock", lock()))
    made.append(write("UI/LockSmall", lock(0.32, 0.38)))
    made.append(write("UI/MapTarget", target_ring()))
    made.append(write("UI/MapConnect", connector()))
    made.append(write("UI/BoxLevel", level_box(False)))
    made.append(write("UI/BoxLevelNext", level_box(True)))
    made.append(write("UI/BoardSelect", board(17, 9.6, "parchment")))
    made.append(write("UI/BoardInfoMap", board(7, 3.4, "parchment")))
    made.append(write("UI/PanelInfo", board(7.8, 2.9, "strip")))
    made.append(write("UI/ChoiceButton", frame(1.2, 1.2, (P["navy"], P["navyDark"]), (P["woodLight"], P["wood"]))))
    made.append(write("UI/SlotCannon", frame(1.1, 1.1, (P["steelLight"], P["steelDark"]), (P["blueLight"], P["blueDark"]))))
    made.append(write("UI/SlotItem", frame(1.1, 1.1, (P["steelLight"], P["steelDark"]), (P["orangeLight"], P["orangeDark"]))))
    made.append(write("UI/BtnPlay", play_button(False)))
    made.append(write("UI/BtnPlayDimmed", play_button(True)))
    made.append(write("UI/PipEmpty", pip(False)))
    made.append(write("UI/PipFull", pip(True)))
    made.append(write("UI/BtnUp", button(2.4, 0.8, "green")))
    made.append(write("UI/BtnUpConfirm", button(2.4, 0.8, "orange")))
    made.append(write("UI/BtnNo", button(1.4, 0.8, "crimson")))
    made.append(write("UI/BtnBuy", button(2.4, 0.8, "blue")))
    made.append(write("UI/BtnBuyConfirm", button(2.4, 0.8, "orange")))
    made.append(write("UI/BtnMode", button(3.0, 0.9, "orange")))
    made.append(write("UI/BorderSelect", border()))
    made.append(write("UI/Ban", ban()))
    made.append(write("UI/FullRow", full_badge()))
    return made


if __name__ == "__main__":
    print("%d pictures written" % len(make_all()))
