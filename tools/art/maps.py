"""Battle-map land art and the title backgrounds, drawn from the map templates themselves: water
everywhere, the land polygons filled with grass (a map without land polygons is all land when it
has a land road, else all water), shores, and a scatter of tufts, stones, flowers and trees seeded
by the picture's name. Hard maps (difficulty 3) use the dusk palette. The roads are drawn by the
game over this picture."""
import glob
import json
import math
import os

from style import P, ROOT, Svg, rng, write


def to_svg(x, y, w, h):
    return (x + w / 2) * 100, (h / 2 - y) * 100


def polygon_d(points, w, h):
    pts = [to_svg(x, y, w, h) for x, y in points]
    return "M " + " L ".join("%.1f %.1f" % p for p in pts) + " Z"


def inside(pt, poly):
    x, y = pt
    hit = False
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def near_road(pt, roads, margin):
    for pts in roads:
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            dx, dy = x2 - x1, y2 - y1
            t = max(0.0, min(1.0, ((pt[0] - x1) * dx + (pt[1] - y1) * dy) / (dx * dx + dy * dy or 1)))
            if math.hypot(pt[0] - x1 - t * dx, pt[1] - y1 - t * dy) < margin:
                return True
    return False


def tuft(s, x, y, pal, r):
    for k in (-1, 0, 1):
        s.path("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (x + k * r * 0.5, y, x + k * r * 0.9, y - r * 0.9, x + k * r * 1.2, y - r * 1.4),
               None, stroke=pal["dark"], width=3)


def tree(s, x, y, pal, r):
    s.circle(x + 8, y + 8, r, P["shadow"], opacity=0.25)
    s.circle(x, y, r, pal["dark"], stroke=P["ink"], width=3)
    s.circle(x - r * 0.25, y - r * 0.25, r * 0.6, pal["main"])
    s.circle(x - r * 0.35, y - r * 0.38, r * 0.25, pal["light"])


def land_art(name, w, h, lands, roads, hard, extra=None):
    s = Svg(w, h)
    pal = ({"main": P["dusk"], "dark": P["duskDark"], "light": P["duskLight"]} if hard else
           {"main": P["grass"], "dark": P["grassDark"], "light": P["grassLight"]})
    r = rng(name)
    water = s.grad(P["water"], P["waterDeep"])
    s.rect(0, 0, s.w, s.h, water)
    # ripples over the water
    for _ in range(int(w * h * 1.2)):
        x, y = r.uniform(0, s.w), r.uniform(0, s.h)
        s.path("M %.1f %.1f q 12 -8 24 0 q 12 8 24 0" % (x, y), None, stroke=P["foam"], width=3, opacity=0.35)
    for poly in lands:
        d = polygon_d(poly, w, h)
        s.path(d, None, stroke=P["foam"], width=34, opacity=0.55)
        s.path(d, P["earth"], stroke=P["earthDark"], width=16)
        s.path(d, pal["main"], stroke=pal["dark"], width=5)
    # texture: tufts, flowers and stones on land, trees away from the roads
    count = int(w * h * 3)
    for _ in range(count):
        x, y = r.uniform(-w / 2, w / 2), r.uniform(-h / 2, h / 2)
        if not any(inside((x, y), poly) for poly in lands) or near_road((x, y), roads, 0.75):
            continue
        sx, sy = to_svg(x, y, w, h)
        k = r.random()
        if k < 0.55:
            tuft(s, sx, sy, pal, r.uniform(8, 13))
        elif k < 0.7:
            s.ellipse(sx, sy, r.uniform(6, 12), r.uniform(4, 8), P["stoneLight"] if not hard else P["stone"], stroke=P["stoneDark"], width=2)
        elif k < 0.8:
            col = r.choice([P["goldLight"], P["white"], P["crimsonLight"]]) if not hard else P["orange"]
            for a in range(0, 360, 72):
                s.circle(sx + 5 * math.cos(math.radians(a)), sy + 5 * math.sin(math.radians(a)), 3.5, col)
            s.circle(sx, sy, 3, P["gold"])
        elif k < 0.86 and not near_road((x, y), roads, 1.3):
            tree(s, sx, sy, pal, r.uniform(22, 34))
        else:
            s.ellipse(sx, sy, r.uniform(20, 40), r.uniform(10, 18), pal["light"], opacity=0.35)
    if extra:
        extra(s, pal)
    return s


def lands_of(doc, w, h):
    polys = [p["points"] for p in doc.get("landPolygons", [])]
    if polys:
        return polys
    if any(road["kind"].startswith("land") for road in doc["roads"]):
        return [[[-w / 2 - 1, -h / 2 - 1], [w / 2 + 1, -h / 2 - 1], [w / 2 + 1, h / 2 + 1], [-w / 2 - 1, h / 2 + 1]]]
    return []


def walls_of(doc, w, h):
    """The template's walls as stone blocks on the land art (their flash is a picture of its own)."""
    outlines = [o["points"] for o in doc.get("walls", [])]

    def extra(s, pal):
        for pts in outlines:
            d = polygon_d(pts, w, h)
            s.path(d, P["shadow"], opacity=0.3)
            s.path(d, s.grad(P["stoneLight"], P["stoneDark"]), stroke=P["ink"], width=4)
            xs, ys = [to_svg(x, y, w, h) for x, y in pts], None
            top = min(p[1] for p in xs)
            bottom = max(p[1] for p in xs)
            left = min(p[0] for p in xs)
            right = max(p[0] for p in xs)
            y = top + 20
            while y < bottom - 8:
                s.line(left + 6, y, right - 6, y, P["stoneDark"], 2.5)
                y += 20

    return extra if outlines else None


def castle(s, cx, cy, size):
    """The player's fortress for the title: walls, four towers, a keep and a flag."""
    st = {"fill": P["stone"], "dark": P["stoneDark"], "light": P["stoneLight"]}
    s.rect(cx - size + 14, cy - size + 14, size * 2, size * 2, P["shadow"], rx=20, opacity=0.3)
    s.rect(cx - size, cy - size, size * 2, size * 2, s.grad(st["light"], st["dark"]), rx=20, stroke=P["ink"], width=6)
    s.rect(cx - size * 0.7, cy - size * 0.7, size * 1.4, size * 1.4, P["grassDark"], rx=12, stroke=P["ink"], width=4)
    for dx in (-1, 1):
        for dy in (-1, 1):
            tx, ty = cx + dx * size, cy + dy * size
            s.circle(tx + 8, ty + 8, size * 0.32, P["shadow"], opacity=0.3)
            s.circle(tx, ty, size * 0.32, s.radial(st["light"], st["dark"]), stroke=P["ink"], width=6)
            s.circle(tx, ty, size * 0.16, P["crimsonDark"], stroke=P["ink"], width=3)
    s.rect(cx - size * 0.4, cy - size * 0.4, size * 0.8, size * 0.8, s.grad(P["crimsonLight"], P["crimsonDark"]), rx=10, stroke=P["ink"], width=6)
    s.poly([(cx - size * 0.4, cy - size * 0.4), (cx, cy), (cx + size * 0.4, cy - size * 0.4)], P["crimson"], opacity=0.6)
    s.line(cx, cy, cx, cy - size * 0.9, P["ink"], 6)
    s.poly([(cx, cy - size * 0.9), (cx + size * 0.5, cy - size * 0.78), (cx, cy - size * 0.64)], P["gold"], stroke=P["ink"], width=4)


def title_art(n):
    w, h = 18, 10.2
    variants = {
        1: ([[[-10, -6], [10, -6], [10, 6], [-10, 6]]], [[(-9.5, -2.8), (-4, -1.6), (0, -2.6), (4.5, -1.4), (9.5, -3)]], False),
        2: ([[[-10, -1.8], [-4, -2.8], [2, -2.2], [10, -3.2], [10, 6], [-10, 6]]], [[(-9.5, 0.2), (-3, -0.6), (3, 0.4), (9.5, -0.6)]], False),
        3: ([[[-10, -6], [10, -6], [10, 6], [-10, 6]]], [[(-9.5, -3.4), (-3, -2.4), (3, -3.6), (9.5, -2.6)]], True),
    }
    lands, roads, hard = variants[n]

    def extra(s, pal):
        for pts in roads:
            d = "M " + " L ".join("%.1f %.1f" % to_svg(x, y, w, h) for x, y in pts)
            s.path(d, None, stroke=P["earthDark"], width=78, opacity=1)
            s.path(d, None, stroke=P["earth"], width=64)
            s.path(d, None, stroke=P["earthLight"], width=6, opacity=0.5)
        x, y = to_svg(0, -3.3 if n != 2 else 2.8, w, h)
        castle(s, x + (520 if n != 2 else -560), y - (0 if n != 2 else -0), 80)

    return land_art("BgStartGame%d" % n, w, h, lands, [[(x, y) for x, y in r] for r in roads], hard, extra)


def choose_map_art():
    """The map screen's background: islands of the campaign on the sea, joined by a dotted route."""
    w, h = 18, 10.2
    islands = [[[-8.6, -3.6], [-5.2, -4.4], [-2.6, -2.6], [-3.4, 0.6], [-6.4, 1.4], [-8.8, -0.6]],
               [[-1.2, -1.6], [2.8, -3.2], [5.6, -1.2], [4.4, 1.8], [0.6, 2.2], [-1.8, 0.6]],
               [[5.8, 2.0], [8.6, 1.2], [9.2, 4.4], [6.4, 4.8], [4.6, 3.6]],
               [[-7.2, 2.6], [-3.8, 2.4], [-2.6, 4.6], [-6.6, 4.9]]]
    route = [(-6.2, -1.6), (-3.4, -1.0), (0.2, 0.2), (2.6, -0.6), (4.2, 0.8), (7.0, 3.0)]

    def extra(s, pal):
        for (x1, y1), (x2, y2) in zip(route, route[1:]):
            ax, ay = to_svg(x1, y1, w, h)
            bx, by = to_svg(x2, y2, w, h)
            n = int(math.hypot(bx - ax, by - ay) / 28)
            for i in range(1, n):
                t = i / n
                s.circle(ax + (bx - ax) * t, ay + (by - ay) * t, 6, P["white"], stroke=P["ink"], width=2, opacity=0.9)
        for x, y in route:
            sx, sy = to_svg(x, y, w, h)
            s.circle(sx + 4, sy + 4, 22, P["shadow"], opacity=0.3)
            s.circle(sx, sy, 22, s.radial(P["goldLight"], P["goldDark"]), stroke=P["ink"], width=4)

    return land_art("BgChooseMap", w, h, islands, [route], False, extra)


def game_icon():
    """The game's icon (256 pixels): the fortress on its green, in a rounded gold-rimmed tile."""
    s = Svg(2.56, 2.56)
    w = s.w
    s.rect(6, 6, w - 12, w - 12, s.grad(P["blueLight"], P["blueDark"]), rx=48, stroke=P["ink"], width=10)
    s.rect(22, 22, w - 44, w - 44, s.grad(P["grassLight"], P["grassDark"]), rx=34, stroke=P["gold"], width=8)
    castle(s, w / 2, w / 2, w * 0.24)
    return s


def make_all():
    made = [write("Icon", game_icon()), write("BgChooseMap", choose_map_art())]
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "Map", "*", "Map*.json"))):
        folder = os.path.basename(os.path.dirname(path))
        number = os.path.basename(path)[3:-5]
        doc = json.load(open(path))
        if "roads" not in doc:
            continue  # not a map template (the map previews share the folder)
        w, h = doc.get("width", 19.2), doc.get("height", 10.8)
        lands = lands_of(doc, w, h)
        roads = [[(p["x"], p["y"]) for p in road["points"]] for road in doc["roads"]]
        for hard in (False, True):
            name = "Map/%s%s%s" % (folder, number, "Hard" if hard else "")
            made.append(write(name, land_art(name, w, h, lands, roads, hard, walls_of(doc, w, h))))
    for n in (1, 2, 3):
        made.append(write("BgStartGame%d" % n, title_art(n)))
    return made
