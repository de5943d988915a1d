"""The load-wave board of the battle, in the house style.

UI/BoardLoadWave: the board behind the title and the wave buttons; UI/BtnWave: one wave button
(its two lines, "WAVE n" and the saved hearts, are the game's texts); UI/WaveDark: the dark cover
over a wave that has no save."""
from style import P, Svg, write
from ui import board, button


def wave_dark():
    s = Svg(1.5, 0.95)
    s.rect(5, 5, s.w - 10, s.h - 20, P["night"], rx=30, opacity=0.62)
    return s


def make_all():
    made = [write("UI/BoardLoadWave", board(11, 7.6, "victory"))]
    made.append(write("UI/BtnWave", button(1.5, 0.95, "blue")))
    made.append(write("UI/WaveDark", wave_dark()))
    return made


if __name__ == "__main__":
    print("%d pictures written" % len(make_all()))
