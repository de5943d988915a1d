"""Draft road sketches for campaign maps that have none yet (make_levels.py --draft N..M).

The draft grows with the campaign: one or two land roads early, then sea and air roads, walls,
placing ground, tunnels and zones, soldier-drop pairs and drop zones, and wider maps. It writes
sketch text (sketch.py) meant to be read and touched up by hand; it never rewrites a sketch that
exists."""
import random

from sketch import catmull, dist_to_curves


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".") if abs(v) >= 0.05 else "0"


def pt(x, y, flags=""):
    return "%s,%s%s" % (f(x), f(y), ":" + flags if flags else "")


def features(n):
    """What map n carries: counts of road kinds and the extras."""
    return {
        "land": 1 if n < 8 else 2 if n < 30 else 3 if n % 2 == 0 else 2,
        "sea": 0 if n < 5 else 1 if n < 24 else 2 if n % 3 == 0 else 1,
        "sky": 0 if n < 6 else 1 if n < 26 else 2 if n % 2 else 1,
        "zones": n >= 9,
        "walls": 0 if n < 7 else 1 if n < 25 else 2,
        "areas": 0 if n < 5 else 1 if n < 35 else 2,
        "dropPairs": 0 if n < 12 or n % 3 else 1 if n < 36 else 2,
        "flyDrop": n >= 15 and n % 4 == 3,
        "bossOnly": n >= 20 and n % 10 == 0,
        "wide": n >= 20 and n % 5 == 2,
    }


def wavy(rng, x0, x1, y, amp, count, lo, hi):
    pts = []
    for i in range(count):
        x = x0 + (x1 - x0) * i / (count - 1)
        yy = y if i in (0, count - 1) else y + rng.uniform(-amp, amp)
        pts.append((x, max(lo, min(hi, yy))))
    return pts


def draft(n):
    rng = random.Random(n * 2654435761 % 2 ** 32)
    ft = features(n)
    w, h = (24.0, 13.5) if ft["wide"] else (19.2, 10.8)
    hx, hy = w / 2 + 0.4, h / 2
    needs_water = ft["sea"] or ft["dropPairs"]
    # the battle bars hide a band at the bottom and at the top of the view (checks.bar_limits):
    # every road, with its lanes' spread, keeps clear of both
    shore = -hy + (2.9 if ft["sea"] < 2 else 3.8) if needs_water else None
    land_lo = (shore if shore is not None else -hy) + 1.1
    land_hi = hy - 2.2
    lines = ["map %d size %sx%s%s" % (n, f(w), f(h), " shore %s" % f(shore) if shore is not None else "")]
    # land roads: evenly spread bands, each a waving line; every other road bends to a shared exit
    k = ft["land"]
    band = (land_hi - land_lo) / k
    lands = []
    for i in range(k):
        y = land_lo + band * (i + 0.5)
        count = 6 if w < 20 else 7
        pts = wavy(rng, -hx, hx, y, min(2.0, band * 0.38), count, land_lo, land_hi)
        if i == 1 and k > 1 and n % 4 == 1:
            pts[0] = (rng.uniform(-w / 4, 0), hy + 0.4)  # enters from the top edge
            pts[1] = (pts[0][0] + 0.6, y + band * 0.3)
        lands.append([(p, "") for p in pts])
    if ft["zones"]:
        road = lands[0]
        kinds = ["T", "H", "F", "S"]
        kind = kinds[n % 4]
        a = rng.randrange(1, len(road) - 3)
        road[a] = (road[a][0], kind)
        road[a + 1] = (road[a + 1][0], kind)
        if n >= 20 and len(lands) > 1:
            other = lands[1]
            kind2 = kinds[(n + 1) % 4]
            other[2] = (other[2][0], kind2)
            other[3] = (other[3][0], kind2)
    drop_zone = None
    if ft["flyDrop"]:
        road = lands[-1]
        i = len(road) // 2
        road[i] = (road[i][0], road[i][1] + "D")
        drop_zone = road[i][0]
    for i, road in enumerate(lands):
        head = "land!" if ft["bossOnly"] and i == len(lands) - 1 and i > 0 else "land"
        lines.append("%-6s %s" % (head, " ".join(pt(x, y, fl) for (x, y), fl in road)))
    for i in range(ft["sea"]):
        y = -hy + 2.1 + i * 1.0
        pts = wavy(rng, -hx, hx, y, 0.2, 5, -hy + 2.0, shore - 0.5)
        lines.append("%-6s %s" % ("sea", " ".join(pt(x, yy) for x, yy in pts)))
    for i in range(ft["sky"]):
        y = hy - 2.5 - i * 2.4
        pts = wavy(rng, -hx, hx, y, 0.5, 4, -hy + 2.0, hy - 2.3)
        lines.append("%-6s %s" % ("sky", " ".join(pt(x, yy) for x, yy in pts)))
    for k in range(1, ft["dropPairs"] + 1):
        x = -w / 4 + (k - 1) * w / 3 + rng.uniform(-1, 1)
        lines.append("%-6s %s %s" % ("seaDropSoldier%d" % k, pt(x - 1.2, -hy - 0.4), pt(x, shore - 0.3)))
        exit_y = lands[0][-1][0][1]
        lines.append("%-6s %s %s %s" % ("landDropSoldier%d" % k, pt(x + 0.3, shore + 0.4),
                                         pt((x + hx) / 2, (shore + exit_y) / 2 + 0.4), pt(hx, exit_y)))
    if drop_zone:
        lines.append("%-6s %s %s %s" % ("flyDropSoldier", pt(-hx, hy - 1.2), pt(*drop_zone), pt(hx, hy - 2)))
    curves = [catmull([tuple(map(float, tok.split(":")[0].split(","))) for tok in ln.split()[1:]])
              for ln in lines[1:] if not ln.startswith(("sky", "fly"))]
    taken = []
    for kind, count, (sw, sh), clear in (("wall", ft["walls"], (0.5, 1.1), 0.75), ("area", ft["areas"], (2.2, 1.2), 1.0)):
        for _ in range(count):
            for _try in range(400):
                cx = rng.uniform(-w / 2 + 2, w / 2 - 2)
                cy = rng.uniform(land_lo + sh / 2, land_hi - sh / 2)
                corners = [(cx + dx * sw / 2, cy + dy * sh / 2) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
                if min(dist_to_curves(c, curves) for c in corners) < clear:
                    continue
                if any(abs(cx - tx) < (sw + tw) / 2 + 0.8 and abs(cy - ty) < (sh + th) / 2 + 0.8 for tx, ty, tw, th in taken):
                    continue
                if kind == "wall" and min(dist_to_curves(c, curves) for c in corners) > 2.0:
                    continue  # a wall is worth having only near a road
                taken.append((cx, cy, sw, sh))
                lines.append("%-6s %s %sx%s" % (kind, pt(cx, cy), f(sw), f(sh)))
                break
    return lines
