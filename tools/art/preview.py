#!/usr/bin/env python3
"""Contact sheet of drawn sprites, for reviewing art: python3 tools/art/preview.py OUT.svg NAME...
(NAME as under assets/sprites, without .svg; a folder name takes every picture in it). Each picture
is shown at its world size at `--scale` pixels per world unit over the land colour."""
import argparse
import os
import re

from style import P, SPRITES


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("names", nargs="+")
    ap.add_argument("--scale", type=float, default=144)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--bg", default=P["grass"])
    a = ap.parse_args()
    files = []
    for n in a.names:
        d = os.path.join(SPRITES, n)
        if os.path.isdir(d):
            files += sorted(os.path.join(n, f[:-4]) for f in os.listdir(d) if f.endswith(".svg"))
        else:
            files.append(n)
    cell = 0
    items = []
    for n in files:
        text = open(os.path.join(SPRITES, n + ".svg")).read()
        w, h = [float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text).groups()]
        items.append((n, w, h, text))
        cell = max(cell, w / 100 * a.scale, h / 100 * a.scale)
    cell += 20
    rows = (len(items) + a.cols - 1) // a.cols
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (cell * a.cols, cell * rows),
           '<rect width="100%%" height="100%%" fill="%s"/>' % a.bg]
    for i, (n, w, h, text) in enumerate(items):
        x, y = (i % a.cols) * cell + 10, (i // a.cols) * cell + 10
        inner = re.sub(r"^<svg[^>]*>", "", text.strip()).rsplit("</svg>", 1)[0]
        inner = re.sub(r'id="(\w+)"', r'id="p%d\1"' % i, inner).replace("url(#", "url(#p%d" % i)
        out.append('<svg x="%f" y="%f" width="%f" height="%f" viewBox="0 0 %f %f">%s</svg>'
                   % (x, y, w / 100 * a.scale, h / 100 * a.scale, w, h, inner))
    out.append("</svg>")
    open(a.out, "w").write("\n".join(out))


if __name__ == "__main__":
    main()
