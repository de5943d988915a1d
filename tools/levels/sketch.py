"""Road sketches: the compact text a campaign map is drawn in, and its expansion into a map template.

A sketch is a block of lines headed `map N`:

    map 7 size 19.2x10.8 shore -2.6
    land  -10,2.4 -5,2.8 -1.5,0.6:T 1.5,0.4:T 5,1.6 10,1.2
    land! -10,-0.6 0,-1 10,-0.2        (the ! makes a boss-only road)
    sea   -10,-4.2 0,-3.8 10,-4.4
    sky   -10,4.6 0,3.8 10,4.4
    wall  -2.2,1.9 0.5x1.1
    area  3.2,3.6 2.4x1.2
    hero  1

Road lines start with a road kind (land, sea, sky, flyDropSoldier, seaDropSoldierK,
landDropSoldierK) and list control points `x,y`, each optionally followed by `:` and flag
letters: T tunnel, H heart loss, F fast, S slow, P in-map spawn point, D soldier-drop zone.
`shore` is the top of the water band at the bottom of the map (omitted: all land); `slots N` asks
for N cannon slots instead of 16 (a large map's long roads want more). `wall` and
`area` are rectangles by centre and size (walls block fire, areas are free placing ground).
`hero N` puts the hero's entry on land road N (0-based; default 0). Slots, land polygons,
camera bounds, the marker boundary and the land art follow from the sketch.

A protect-ship stage is a block headed `stage N` (same lines) with one `ship` line: its start and
end points and its full health, `ship -13,-3 -3.8,-3 hp 3500`. The ship sails in the water band;
its cannon slots stand on the land beside sea roads as well as land roads."""
import math
import random

FLAGS = {"T": "isPosTunnel", "H": "isMinusHeart", "P": "isPosAppearEnemy", "D": "isFlyDropEnemy"}
MOVES = {"F": "MoveFast", "S": "MoveSlow"}
ROAD_KINDS = {"land", "sea", "sky", "flyDropSoldier"} | {
    "%sDropSoldier%d" % (t, k) for t in ("sea", "land") for k in range(1, 6)}


class SketchError(ValueError):
    pass


def parse(text):
    """Sketch text -> {map number: sketch dict}."""
    maps, cur = {}, None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        head, *rest = line.split()
        try:
            if head in ("map", "stage"):
                cur = {"n": int(rest[0]), "w": 19.2, "h": 10.8, "shore": None, "roads": [], "walls": [],
                       "areas": [], "hero": 0, "mode": "campaign" if head == "map" else "ship", "ship": None}
                opts = dict(zip(rest[1::2], rest[2::2]))
                if "size" in opts:
                    cur["w"], cur["h"] = (float(v) for v in opts["size"].split("x"))
                if "shore" in opts:
                    cur["shore"] = float(opts["shore"])
                if "slots" in opts:
                    cur["slots"] = int(opts["slots"])
                if cur["n"] in maps:
                    raise SketchError("map %d sketched twice" % cur["n"])
                maps[cur["n"]] = cur
            elif cur is None:
                raise SketchError("a line before the first `map` or `stage`")
            elif head in ("wall", "area"):
                (cx, cy), (sw, sh) = point(rest[0])[0], [float(v) for v in rest[1].split("x")]
                cur[head + "s"].append(rect(cx, cy, sw, sh))
            elif head == "hero":
                cur["hero"] = int(rest[0])
            elif head == "ship":
                opts = dict(zip(rest[2::2], rest[3::2]))
                cur["ship"] = {"start": point(rest[0])[0], "end": point(rest[1])[0], "hp": int(opts.get("hp", 3000))}
            else:
                kind, boss_only = head.rstrip("!"), head.endswith("!")
                if kind not in ROAD_KINDS:
                    raise SketchError("unknown road kind %r" % kind)
                pts = [point(tok) for tok in rest]
                if len(pts) < 2:
                    raise SketchError("a road needs two points")
                cur["roads"].append({"kind": kind, "bossOnly": boss_only, "points": pts})
        except (IndexError, ValueError) as e:
            raise SketchError("sketch line %d (%s): %s" % (lineno, line, e))
    return maps


def point(tok):
    xy, _, flags = tok.partition(":")
    x, y = (float(v) for v in xy.split(","))
    for f in flags:
        if f not in FLAGS and f not in MOVES:
            raise SketchError("unknown flag %r" % f)
    return (x, y), flags


def rect(cx, cy, w, h):
    return [[r(cx - w / 2), r(cy - h / 2)], [r(cx + w / 2), r(cy - h / 2)], [r(cx + w / 2), r(cy + h / 2)],
            [r(cx - w / 2), r(cy + h / 2)]]


def r(v):
    return round(v, 2)


def seg_dist(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def catmull(pts, per=20):
    """The lane the game walks: a Catmull-Rom curve through the control points."""
    out = []
    ext = [pts[0]] + pts + [pts[-1]]
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(per):
            t = k / per
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    out.append(pts[-1])
    return out


def dist_to_curves(p, curves):
    best = 1e9
    for c in curves:
        for a, b in zip(c, c[1:]):
            best = min(best, seg_dist(p, a, b))
    return best


def in_rect(p, rc, margin=0.0):
    return rc[0][0] - margin <= p[0] <= rc[1][0] + margin and rc[0][1] - margin <= p[1] <= rc[2][1] + margin


def road_json(road):
    pts = []
    for (x, y), flags in road["points"]:
        p = {"x": r(x), "y": r(y)}
        for f in flags:
            if f in FLAGS:
                p[FLAGS[f]] = True
            else:
                p["typePointMove"] = MOVES[f]
        pts.append(p)
    return {"kind": road["kind"], "isOnlyEnemyFromFly": False, "isEnemyNormal": not road["bossOnly"],
            "isEnemyBoss": True, "points": pts}


def land_polygon(sk):
    """The land above the shore line, with a gently waving coast; None when the map is all land."""
    w, h, shore = sk["w"], sk["h"], sk["shore"]
    if shore is None:
        return [[-w / 2 - 0.4, -h / 2 - 0.4], [w / 2 + 0.4, -h / 2 - 0.4], [w / 2 + 0.4, h / 2 + 0.4],
                [-w / 2 - 0.4, h / 2 + 0.4]]
    rng = random.Random(sk["n"] * 7919)
    coast = []
    steps = 12
    for i in range(steps + 1):
        x = -w / 2 - 0.4 + (w + 0.8) * i / steps
        coast.append([r(x), r(shore + rng.uniform(-0.25, 0.25))])
    return coast + [[r(w / 2 + 0.4), r(h / 2 + 0.4)], [r(-w / 2 - 0.4), r(h / 2 + 0.4)]]


def slots(sk, curves, land_curves, blocked, most=16):
    """Cannon slots: grid points on land 0.95 to 2.2 from a guarded road, clear of every road and
    of walls and areas, at least 1.35 apart, `most` of them; a few get the power or range tag."""
    w, h = sk["w"], sk["h"]
    low = (sk["shore"] if sk["shore"] is not None else -h / 2) + 0.6
    rng = random.Random(sk["n"] * 104729)
    cands = []
    y = low
    while y < h / 2 - 0.6:
        x = -w / 2 + 1.2
        while x < w / 2 - 1.0:
            p = (x + rng.uniform(-0.2, 0.2), y + rng.uniform(-0.2, 0.2))
            d = dist_to_curves(p, land_curves)
            if 0.95 <= d <= 2.2 and dist_to_curves(p, curves) >= 0.95 and not any(in_rect(p, b, 0.5) for b in blocked):
                cands.append(p)
            x += 0.7
        y += 0.7
    rng.shuffle(cands)
    chosen = []
    for p in cands:
        if all(math.hypot(p[0] - q[0], p[1] - q[1]) >= 1.35 for q in chosen):
            chosen.append(p)
        if len(chosen) >= most:
            break
    chosen.sort()
    out = []
    for i, (x, y) in enumerate(chosen):
        s = {"x": r(x), "y": r(y)}
        if i % 7 == 2:
            s["tag"] = "LandPower"
        elif i % 7 == 5:
            s["tag"] = "LandRanger"
        out.append(s)
    return out


# The longest reach, at the lowest shop level, of a cannon kind a player has by map n: the laser
# (2.2) on the first maps, the rocket (3.0) once it is bought; both hit every terrain.
def reach_for(n):
    return 2.2 if n <= 3 else 3.0


# A road whose visible lane lies out of every slot's reach for more than this share of its length.
MOST_UNCOVERED = 0.5
WAVE_KINDS = ("land", "sea", "sky", "flyDropSoldier") + tuple("landDropSoldier%d" % k for k in range(1, 6))


def uncovered_roads(roads, slot_list, w, h, reach):
    """The kinds of the roads the waves send enemies on whose visible lane is mostly out of reach of
    every slot."""
    pts = [(s["x"], s["y"]) for s in slot_list]
    out = []
    for rd in roads:
        if rd["kind"] not in WAVE_KINDS:
            continue
        lane = [p for p in catmull([p for p, _ in rd["points"]]) if abs(p[0]) <= w / 2 and abs(p[1]) <= h / 2]
        miss = [p for p in lane if all(math.hypot(p[0] - q[0], p[1] - q[1]) > reach for q in pts)]
        if lane and len(miss) > MOST_UNCOVERED * len(lane):
            out.append(rd["kind"])
    return out


def template(sk):
    """The map template of a sketch (the format of assets/README.md)."""
    w, h = sk["w"], sk["h"]
    roads = [road_json(rd) for rd in sk["roads"]]
    curves = [catmull([p for p, _ in rd["points"]]) for rd in sk["roads"] if rd["kind"] != "sky" and rd["kind"] != "flyDropSoldier"]
    guarded = ("land", "sea") if sk.get("mode") == "ship" else ("land",)
    land_curves = [catmull([p for p, _ in rd["points"]]) for rd in sk["roads"] if rd["kind"].startswith(guarded)]
    all_slots = slots(sk, curves, land_curves, sk["walls"] + sk["areas"], sk.get("slots", 16))
    if sk.get("mode") != "ship" and uncovered_roads(sk["roads"], all_slots, sk["w"], sk["h"], reach_for(sk["n"])):
        # a road most of whose way no cannon reaches: slots stand by the sea roads as well, and a
        # few more of them
        sea_curves = [catmull([p for p, _ in rd["points"]]) for rd in sk["roads"] if rd["kind"] == "sea"]
        all_slots = slots(sk, curves, land_curves + sea_curves, sk["walls"] + sk["areas"], max(20, sk.get("slots", 16)))
    lands = [rd for rd in sk["roads"] if rd["kind"] == "land"]
    hero_road = [p for p, _ in lands[min(sk["hero"], len(lands) - 1)]["points"]] if lands else [(-w / 4, 0), (0, 0)]
    a, b = hero_road[0], hero_road[1]
    # the hero enters a third of the way along the road's first leg and walks 1.2 further
    ax, ay = a[0] + (b[0] - a[0]) * 0.45, a[1] + (b[1] - a[1]) * 0.45
    ln = math.hypot(b[0] - a[0], b[1] - a[1]) or 1
    tx, ty = ax + (b[0] - a[0]) / ln * 1.2, ay + (b[1] - a[1]) / ln * 1.2
    doc = {
        "roadController": {"numberPathEachRoad": 20, "withOfLane": 0.44, "isSortObjRoad": True},
        "roads": roads,
        "landAll": all_slots,
        "landNormal": [s for i, s in enumerate(all_slots) if i % 3 != 1],
        "putCannon": [{"points": a_} for a_ in sk["areas"]],
        "walls": [{"points": w_, "sprite": "Map/WallFlash"} for w_ in sk["walls"]],
        "landPolygons": [{"points": land_polygon(sk)}],
        "cameraBounds": {"x": r(w / 2), "y": r(h / 2)},
        "markerBoundary": {"x": r(w / 2 - 1.4), "y": r(h / 2 - 1.2)},
        "heroMarker": {"appear": {"x": r(ax), "y": r(ay)}, "target": {"x": r(tx), "y": r(ty)}},
        "landArt": [art_name(sk), art_name(sk) + "Hard"],
        "width": w, "height": h,
    }
    if sk.get("ship"):
        doc["ship"] = ship_json(sk["ship"])
    return doc


def art_name(sk):
    """The land art's picture name: Map/MapNormal<n> for a campaign map, Map/MapProtectShip<n> for a stage."""
    return ("Map/MapProtectShip%d" if sk.get("mode") == "ship" else "Map/MapNormal%d") % sk["n"]


# The command ship's hull points around its centre (the points enemy turrets aim at).
HULL = [[-1.2, 0], [-0.6, 0.35], [0.6, 0.35], [1.2, 0], [0.6, -0.35], [-0.6, -0.35]]


def ship_json(ship):
    (sx, sy), (ex, ey) = ship["start"], ship["end"]
    return {"start": [r(sx), r(sy)], "end": [r(ex), r(ey)], "hpMax": ship["hp"], "size": [2.6, 1.0], "speedIn": 1.5,
            "hull": HULL}
