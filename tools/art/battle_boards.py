"""Pictures of the boards that open over a battle: the settings and pause board with its volume
slider, the item board and its cards, the Quarn board, the watch-video board, the video-offer
badges and the victory board's video gift. Drawn at the size the battle interface shows them."""
import re

from style import P, OUTLINE, SHADOW, SHADOW_ALPHA, Svg, write
from ui import board, button, coin, heart, video_icon


def embed(s, inner, dx, dy, tag):
    """Draws `inner` into `s` moved by (dx, dy); its gradient ids get a prefix so they stay apart."""
    fix = lambda text: re.sub(r'(id="|url\(#)(\w+)', lambda m: m.group(1) + tag + m.group(2), text)
    s.defs.extend(fix(d) for d in inner.defs)
    s.body.append('<g transform="translate(%d,%d)">' % (dx, dy))
    s.body.extend(fix(b) for b in inner.body)
    s.body.append("</g>")


def slider_track():
    s = Svg(5.6, 0.3)
    s.rect(4, 4, s.w - 8, s.h - 8, s.grad(P["night"], P["steelDark"]), rx=(s.h - 8) / 2, stroke=P["ink"], width=OUTLINE)
    s.rect(14, 9, s.w - 28, 5, P["white"], rx=2.5, opacity=0.18)
    return s


def slider_knob():
    s = Svg(0.55, 0.55)
    c = s.w / 2
    s.circle(c + SHADOW / 2, c + SHADOW / 2, c - 6, P["shadow"], opacity=SHADOW_ALPHA)
    s.circle(c, c, c - 6, s.grad(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=OUTLINE)
    s.circle(c, c, c * 0.35, P["gold"], stroke=P["goldDark"], width=3)
    return s


def sound_icon(music):
    s = Svg(0.6, 0.6)
    w = s.w
    s.circle(w / 2, w / 2, w * 0.45, s.grad(P["blueLight"], P["blueDark"]), stroke=P["ink"], width=OUTLINE)
    if music:
        s.rect(w * 0.36, w * 0.24, 6, w * 0.42, P["white"], stroke=P["ink"], width=2)
        s.rect(w * 0.6, w * 0.2, 6, w * 0.42, P["white"], stroke=P["ink"], width=2)
        s.poly([(w * 0.36, w * 0.24), (w * 0.66, w * 0.18), (w * 0.66, w * 0.28), (w * 0.36, w * 0.34)], P["white"],
               stroke=P["ink"], width=2)
        s.ellipse(w * 0.31, w * 0.68, 9, 7, P["white"], stroke=P["ink"], width=2)
        s.ellipse(w * 0.55, w * 0.64, 9, 7, P["white"], stroke=P["ink"], width=2)
    else:
        s.poly([(w * 0.2, w * 0.4), (w * 0.34, w * 0.4), (w * 0.52, w * 0.24), (w * 0.52, w * 0.76), (w * 0.34, w * 0.6),
                (w * 0.2, w * 0.6)], P["white"], stroke=P["ink"], width=3)
        for r in (0.12, 0.22):
            s.path("M %f %f Q %f %f %f %f" % (w * 0.6, w * (0.5 - r), w * (0.6 + r * 1.2), w * 0.5, w * 0.6, w * (0.5 + r)),
                   None, stroke=P["white"], width=4)
    return s


def card():
    s = Svg(2.4, 5.3)
    s.rect(8, 10, s.w - 14, s.h - 16, P["shadow"], rx=20, opacity=0.3)
    s.rect(4, 4, s.w - 12, s.h - 14, s.grad(P["woodLight"], P["wood"]), rx=20, stroke=P["ink"], width=OUTLINE)
    s.rect(16, 16, s.w - 36, s.h - 38, s.grad(P["navy"], P["navyDark"]), rx=12, stroke=P["ink"], width=OUTLINE * 0.6)
    # the picture's plate
    s.circle(s.w / 2 - 2, 125, 62, P["night"], opacity=0.35)
    return s


def full_sign():
    s = Svg(1.6, 0.6)
    s.rect(5, 5, s.w - 10, s.h - 10, s.grad(P["crimsonLight"], P["crimsonDark"]), rx=18, stroke=P["ink"], width=OUTLINE)
    s.rect(18, 10, s.w - 36, 8, P["white"], rx=4, opacity=0.3)
    return s


def coins_back():
    s = Svg(2.6, 0.7)
    s.rect(4, 4, s.w - 8, s.h - 8, P["night"], rx=(s.h - 8) / 2, opacity=0.75, stroke=P["quarnDark"], width=OUTLINE)
    return s


def dark_video():
    s = Svg(3, 0.9)
    s.rect(5, 5, s.w - 10, s.h - 20, P["night"], rx=30, opacity=0.6)
    return s


def video_button():
    s = button(3, 0.9, "green")
    embed(s, video_icon(), 22, 14, "v")
    return s


def notice(kind):
    """A round video-offer badge: the offer's icon with a small play sign."""
    s = Svg(0.8, 0.8)
    w = s.w
    s.circle(w / 2, w / 2 + 5, w * 0.42, P["greenDark"], stroke=P["ink"], width=OUTLINE)
    s.circle(w / 2, w / 2, w * 0.42, s.grad(P["greenLight"], P["green"]), stroke=P["ink"], width=OUTLINE)
    embed(s, heart(0.45) if kind == "heart" else coin(0.45), w / 2 - 22, w / 2 - 26, "i")
    s.circle(w * 0.76, w * 0.76, 14, P["crimson"], stroke=P["ink"], width=3)
    s.poly([(w * 0.72, w * 0.68), (w * 0.84, w * 0.76), (w * 0.72, w * 0.84)], P["white"])
    return s


def ticket():
    s = Svg(0.5, 0.5)
    w = s.w
    s.rect(6, 14, w - 12, w - 28, s.grad(P["orangeLight"], P["orangeDark"]), rx=6, stroke=P["ink"], width=3)
    s.line(w * 0.62, 16, w * 0.62, w - 16, P["ink"], 2)
    s.circle(w * 0.35, w / 2, 5, P["white"])
    return s


def present(open_):
    s = Svg(1.0 if open_ else 0.8, 1.0 if open_ else 0.8)
    w = s.w
    box_top = w * (0.42 if not open_ else 0.5)
    s.rect(w * 0.16 + SHADOW, box_top + SHADOW, w * 0.68, w * 0.46, P["shadow"], rx=6, opacity=SHADOW_ALPHA)
    s.rect(w * 0.16, box_top, w * 0.68, w * 0.46, s.grad(P["crimsonLight"], P["crimsonDark"]), rx=6, stroke=P["ink"],
           width=OUTLINE)
    s.rect(w * 0.45, box_top, w * 0.1, w * 0.46, P["gold"], stroke=P["ink"], width=2)
    if open_:
        # the lid flies up and light pours out
        for dx in (-0.2, 0, 0.2):
            s.poly([(w * (0.5 + dx * 0.3), box_top), (w * (0.5 + dx) - 10, w * 0.08), (w * (0.5 + dx) + 10, w * 0.08)],
                   P["goldLight"], opacity=0.7)
        s.rect(w * 0.12, w * 0.18, w * 0.76, w * 0.12, s.grad(P["crimsonLight"], P["crimson"]), rx=5, stroke=P["ink"],
               width=OUTLINE)
    else:
        s.rect(w * 0.1, box_top - w * 0.14, w * 0.8, w * 0.16, s.grad(P["crimsonLight"], P["crimson"]), rx=5,
               stroke=P["ink"], width=OUTLINE)
        s.rect(w * 0.45, box_top - w * 0.14, w * 0.1, w * 0.16, P["gold"], stroke=P["ink"], width=2)
        s.ellipse(w * 0.38, box_top - w * 0.2, w * 0.12, w * 0.07, P["gold"], stroke=P["ink"], width=2)
        s.ellipse(w * 0.62, box_top - w * 0.2, w * 0.12, w * 0.07, P["gold"], stroke=P["ink"], width=2)
    return s


def gift_button():
    s = Svg(1.2, 1.2)
    w = s.w
    s.circle(w / 2, w / 2 + 6, w * 0.44, P["blueDark"], stroke=P["ink"], width=OUTLINE)
    s.circle(w / 2, w / 2, w * 0.44, s.grad(P["blueLight"], P["blue"]), stroke=P["ink"], width=OUTLINE)
    s.circle(w * 0.8, w * 0.8, 16, P["crimson"], stroke=P["ink"], width=3)
    s.poly([(w * 0.76, w * 0.72), (w * 0.88, w * 0.8), (w * 0.76, w * 0.88)], P["white"])
    return s


def make_all():
    made = [
        write("UI/BoardSetting", board(9, 7, "parchment")),
        write("UI/BoardBuyItem", board(15.6, 7.6, "parchment")),
        write("UI/BoardGetQuarn", board(8, 5.6, "parchment")),
        write("UI/BoardWatchVideo", board(9, 5.6, "parchment")),
        write("UI/SliderTrack", slider_track()),
        write("UI/SliderKnob", slider_knob()),
        write("UI/IconSound", sound_icon(False)),
        write("UI/IconMusic", sound_icon(True)),
        write("UI/BtnBoardBlue", button(3.8, 0.9, "blue")),
        write("UI/BtnBoardOrange", button(3.8, 0.9, "orange")),
        write("UI/CardItem", card()),
        write("UI/FullSign", full_sign()),
        write("UI/CoinsBack", coins_back()),
        write("UI/DarkVideo", dark_video()),
        write("UI/BtnVideoQuarn", video_button()),
        write("UI/NoticeHeart", notice("heart")),
        write("UI/NoticeMoney", notice("money")),
        write("UI/IconTicket", ticket()),
        write("UI/GiftClosed", present(False)),
        write("UI/GiftOpen", present(True)),
        write("UI/GiftVideo", gift_button()),
    ]
    return made
