"""The first battle's tutorial, first-play dialogue and map-1 intro ship, in the house style.

UI/TutorialCircle: the ring put around the tutorial's current target; UI/TutorialDragMarker: the
white ring under the finger while the first cannon is dragged (tinted green over a free place and
red elsewhere); UI/TutorialArrow: the arrow from the battle bar to the slot (points up, stretched
along its length); UI/TalkBubble: a speech bubble of the dialogue; UI/TalkPortraitEnemy: the enemy
commander who speaks first; UI/BtnSkipTalk: the skip button's face (its word is the game's text);
Intro/SpaceShipMap1: the ship that lands on map 1 at the start, seen from above, facing +x."""
from style import OUTLINE, OUTLINE_BOARD, P, Svg, write
from ui import button


def circle():
    s = Svg(1.4, 1.4)
    c = s.w / 2
    s.circle(c, c, c - 14, "none", stroke=P["ink"], width=14)
    s.circle(c, c, c - 14, "none", stroke=P["goldLight"], width=8)
    s.circle(c, c, c - 30, "none", stroke=P["white"], width=3, opacity=0.6)
    return s


def drag_marker():
    s = Svg(1.2, 1.2)
    c = s.w / 2
    s.circle(c, c, c - 6, P["white"], opacity=0.35)
    s.circle(c, c, c - 8, "none", stroke=P["white"], width=8)
    s.circle(c, c, 10, P["white"])
    return s


def arrow():
    s = Svg(0.4, 1.0)
    w, h = s.w, s.h
    s.poly([(w / 2, 4), (w - 4, 34), (w * 0.68, 34), (w * 0.68, h - 4), (w * 0.32, h - 4), (w * 0.32, 34), (4, 34)],
           s.grad(P["goldLight"], P["gold"]), stroke=P["ink"], width=OUTLINE)
    return s


def bubble():
    s = Svg(7.2, 1.9)
    w, h = s.w, s.h
    s.rect(10, 14, w - 14, h - 24, P["shadow"], rx=40, opacity=0.28)
    s.rect(6, 6, w - 18, h - 26, s.grad(P["white"], P["panel"]), rx=40, stroke=P["ink"], width=OUTLINE_BOARD)
    s.rect(40, 18, w - 100, 16, P["white"], rx=8, opacity=0.6)
    return s


def portrait_enemy():
    s = Svg(1.5, 1.5)
    c = s.w / 2
    s.circle(c + 4, c + 4, c - 8, P["shadow"], opacity=0.28)
    s.circle(c, c, c - 8, s.grad(P["violetLight"], P["violetDark"]), stroke=P["ink"], width=OUTLINE_BOARD)
    # helmet with horns, glowing eyes
    s.path("M %d %d Q %d %d %d %d L %d %d Z" % (28, 62, 30, 14, 58, 36, 44, 60), P["steelLight"], stroke=P["ink"], width=OUTLINE)
    s.path("M %d %d Q %d %d %d %d L %d %d Z" % (122, 62, 120, 14, 92, 36, 106, 60), P["steelLight"], stroke=P["ink"], width=OUTLINE)
    s.ellipse(c, c + 10, 44, 48, s.grad(P["steel"], P["steelDark"]), stroke=P["ink"], width=OUTLINE)
    s.rect(c - 34, c - 2, 68, 20, P["ink"], rx=8)
    s.ellipse(c - 16, c + 8, 9, 5, P["crimsonLight"])
    s.ellipse(c + 16, c + 8, 9, 5, P["crimsonLight"])
    s.path("M %d %d Q %d %d %d %d" % (c - 18, c + 36, c, c + 28, c + 18, c + 36), "none", stroke=P["ink"], width=OUTLINE)
    return s


def skip_button():
    return button(1.8, 0.7, "orange")


def space_ship():
    s = Svg(2.4, 1.4)
    w, h = s.w, s.h
    cy = h / 2
    # wings, hull, cockpit, engines at the back (-x)
    s.poly([(70, cy), (130, 8), (170, 8), (150, cy)], s.grad(P["navyLight"], P["navy"]), stroke=P["ink"], width=OUTLINE)
    s.poly([(70, cy), (130, h - 8), (170, h - 8), (150, cy)], s.grad(P["navy"], P["navyDark"]), stroke=P["ink"],
           width=OUTLINE)
    s.path("M 30 %d Q 40 %d 120 %d Q 220 %d 232 %d Q 220 %d 120 %d Q 40 %d 30 %d Z"
           % (cy - 26, cy - 34, cy - 36, cy - 24, cy, cy + 24, cy + 36, cy + 34, cy + 26),
           s.grad(P["steelLight"], P["steelDark"]), stroke=P["ink"], width=OUTLINE)
    s.ellipse(170, cy, 34, 16, s.grad(P["sky"], P["blue"]), stroke=P["ink"], width=OUTLINE)
    s.ellipse(162, cy - 6, 14, 5, P["white"], opacity=0.7)
    for dy in (-16, 16):
        s.rect(10, cy + dy - 9, 28, 18, P["steelDark"], rx=6, stroke=P["ink"], width=OUTLINE)
        s.ellipse(8, cy + dy, 8, 7, P["orangeLight"])
    s.line(60, cy, 140, cy, P["crimson"], 6)
    return s


def make_all():
    return [
        write("UI/TutorialCircle", circle()),
        write("UI/TutorialDragMarker", drag_marker()),
        write("UI/TutorialArrow", arrow()),
        write("UI/TalkBubble", bubble()),
        write("UI/TalkPortraitEnemy", portrait_enemy()),
        write("UI/BtnSkipTalk", skip_button()),
        write("Intro/SpaceShipMap1", space_ship()),
    ]


if __name__ == "__main__":
    print("%d pictures written" % len(make_all()))
