"""The rules a campaign map must keep before make_levels.py writes it; each returns fault texts.

- Enemy ids are in the stats table; the drop boat 223 is never a sea group (it has no timing row).
- Within each road kind, the roads that admit ordinary enemies come first: the battle picks an
  ordinary enemy's road from a window over the first roads of its kind, so a boss-only road
  before an admitting one could be handed an ordinary enemy.
- Zone points come in pairs on each lane, and every flagged point lies on its lane (within 0.1).
- Lane spacing is above 0; soldier-drop roads come in complete pairs (sea k with land k).
- The map has a hero marker, a land road the hero can reach, and slots in both sets; a
  protect-ship stage needs no land road but its ship, which starts off its end point.
- A soldier-drop plane's road does not start at the incoming-enemy marker of another road
  (marker_faults).
- No road runs under the battle bars (bar_faults): at the widest view the top bar (counters and
  the "Auto Save" label) and the bottom bar (cannon, item and hero buttons) hide a band of the
  screen, and every lane of a road, with an enemy's half height, keeps out of both. A road may
  cross a band only where it enters or leaves through the map's top or bottom edge."""
import math

import sketch as sketch_mod
from sketch import catmull, seg_dist
from waves import KNOWN

ZONE_KEYS = ("isPosTunnel", "isMinusHeart")

# The bars' bands as shares of the screen height, from the battle interface's layout (an interface
# view 10 units tall): the bottom bar's buttons and item list reach up to 1.2 units above the bottom
# edge, the "Auto Save" label under the counters down to 1.45 units below the top edge.
BAR_BOTTOM = 0.12
BAR_TOP = 0.145
ENEMY_HALF = 0.2  # half an enemy's height, in world units


def template_faults(doc, mode="campaign"):
    out = []
    by_kind = {}
    for i, road in enumerate(doc["roads"]):
        by_kind.setdefault(road["kind"], []).append(road)
        pts = road["points"]
        if len(pts) < 2:
            out.append("road %d has fewer than two points" % i)
            continue
        for key in ZONE_KEYS:
            if sum(1 for p in pts if p.get(key)) % 2:
                out.append("road %d: odd number of %s points" % (i, key))
        for move in ("MoveFast", "MoveSlow"):
            if sum(1 for p in pts if p.get("typePointMove") == move) % 2:
                out.append("road %d: odd number of %s points" % (i, move))
        lane = catmull([(p["x"], p["y"]) for p in pts])
        for j, p in enumerate(pts):
            flagged = any(p.get(k) for k in ZONE_KEYS + ("isPosAppearEnemy", "isFlyDropEnemy")) or "typePointMove" in p
            if flagged and min(seg_dist((p["x"], p["y"]), a, b) for a, b in zip(lane, lane[1:])) > 0.1:
                out.append("road %d point %d is off its lane" % (i, j))
    for kind, roads in by_kind.items():
        seen_boss_only = False
        for road in roads:
            if not road.get("isEnemyNormal", True):
                seen_boss_only = True
            elif seen_boss_only:
                out.append("%s: a boss-only road stands before a road that admits ordinary enemies" % kind)
                break
    for k in range(1, 6):
        if ("seaDropSoldier%d" % k in by_kind) != ("landDropSoldier%d" % k in by_kind):
            out.append("soldier-drop pair %d is incomplete" % k)
    if mode == "ship":
        ship = doc.get("ship")
        if not ship or ship["start"] == ship["end"] or not ship.get("hpMax", 0) > 0:
            out.append("no ship, or one that does not sail or has no health")
    elif "land" not in by_kind or not any(r.get("isEnemyNormal", True) for r in by_kind["land"]):
        out.append("no land road for ordinary enemies")
    spacing = doc.get("roadController", {}).get("smootPoitMove", 0.001)
    if not spacing > 0:
        out.append("lane spacing is not above 0")
    if "heroMarker" not in doc:
        out.append("no hero marker")
    if len(doc.get("landAll", [])) < 6 or not doc.get("landNormal"):
        out.append("too few cannon slots (%d)" % len(doc.get("landAll", [])))
    return out + bar_faults(doc) + marker_faults(doc)


def view_half(doc):
    """Half the width and height of the widest battle view (16:9, centred on the map)."""
    bx = doc.get("cameraBounds", {}).get("x", 9.6)
    by = doc.get("cameraBounds", {}).get("y", 5.4)
    hh = min(by, bx * 9 / 16)
    return hh * 16 / 9, hh


def bar_limits(doc):
    """The lowest and highest y a lane point may take at the widest view."""
    _, hh = view_half(doc)
    return -hh + 2 * hh * BAR_BOTTOM + ENEMY_HALF, hh - 2 * hh * BAR_TOP - ENEMY_HALF


def under_bars(doc, road):
    """The first lane point of a road that runs under a battle bar, or None: the lane's centre,
    widened by the lane spread, at the widest view."""
    hw, hh = view_half(doc)
    lo, hi = bar_limits(doc)
    spread = max(0.02, doc.get("roadController", {}).get("withOfLane", 0.44))
    lane = catmull([(p["x"], p["y"]) for p in road["points"]])
    under = [lo + spread > y or y > hi - spread for x, y in lane]
    offside = [abs(x) > hw or abs(y) > hh for x, y in lane]
    # an entry or exit through the top or bottom edge may cross a band, on its way in or out
    allow = 1.5 * max(hh - hi + spread, lo - spread + hh) + 0.5

    def crossing(order):
        n, walked = 0, 0.0
        for a, j in zip([None] + order, order):
            if a is not None:
                walked += math.hypot(lane[j][0] - lane[a][0], lane[j][1] - lane[a][1])
            if abs(lane[j][1]) > hh:
                walked = 0.0
            if not (under[j] or offside[j]) or walked > allow:
                break
            n += 1
        return n

    order = list(range(len(lane)))
    first = crossing(order) if abs(lane[0][1]) > hh else 0
    last = len(lane) - (crossing(order[::-1]) if abs(lane[-1][1]) > hh else 0)
    return next((lane[j] for j in range(first, last) if under[j] and not offside[j]), None)


# Start points closer than this share one incoming-enemy marker (the battle's marker control).
MARKER_SAME = 0.3
MARKED = ("land", "sea", "sky", "flyDropSoldier")


def marker_faults(doc):
    """Roads of different kinds that start at one marker: the planes of the drop road are announced
    when the wave begins, before its groups; a wave enemy starting there later finds its marker
    already shown and tapped, and would wait for a release that no marker can give."""
    out = []
    starts = [(r["kind"], r["points"][0]) for r in doc["roads"] if r["kind"] in MARKED and r["points"]]
    for i, (ka, a) in enumerate(starts):
        for kb, b in starts[i + 1:]:
            if ka != kb and "flyDropSoldier" in (ka, kb) and near((a["x"], a["y"]), (b["x"], b["y"]), 2 * MARKER_SAME):
                out.append("a %s road and a %s road start at one marker (%.1f, %.1f)" % (ka, kb, a["x"], a["y"]))
    return out


def bar_faults(doc):
    out = []
    for i, road in enumerate(doc["roads"]):
        at = under_bars(doc, road)
        if at:
            out.append("road %d (%s) runs under the %s bar near (%.1f, %.1f)" % (
                i, road["kind"], "top" if at[1] > 0 else "bottom", at[0], at[1]))
    return out


def reach_faults(doc, n, table):
    """Road kinds the wave table sends whose roads lie mostly out of reach of every slot, with the
    longest-reaching cannon kind a player has by map n."""
    sent = {{"11": "land", "22": "sea", "33": "sky"}[str(g["enemyID"])[:2]]
            for wave in table["lisWave"] for g in wave["lisParaEnemyInWave"]}
    roads = [{"kind": r["kind"], "points": [((p["x"], p["y"]), "") for p in r["points"]]} for r in doc["roads"]
             if r["kind"] in sent or not r["kind"] in ("land", "sea", "sky")]
    w, h = 2 * doc["cameraBounds"]["x"], 2 * doc["cameraBounds"]["y"]
    return ["%s road mostly out of every slot's reach" % k
            for k in sketch_mod.uncovered_roads(roads, doc.get("landAll", []), w, h, sketch_mod.reach_for(n))]


def wave_faults(table, doc):
    out = []
    kinds = {r["kind"] for r in doc["roads"] if r.get("isEnemyNormal", True)}
    for w, wave in enumerate(table["lisWave"]):
        for g, grp in enumerate(wave["lisParaEnemyInWave"]):
            eid = grp["enemyID"]
            where = "wave %d group %d" % (w, g)
            if eid not in KNOWN:
                out.append("%s: enemy %d is not in the stats table" % (where, eid))
            if eid == 223:
                out.append("%s: the drop boat 223 has no timing row" % where)
            terrain = {"11": "land", "22": "sea", "33": "sky"}.get(str(eid)[:2])
            if terrain not in kinds:
                out.append("%s: enemy %d has no road of its kind" % (where, eid))
            if not (0 <= grp["numberEnemy"] <= 1000):
                out.append("%s: count out of range" % where)
    if not table["lisWave"]:
        out.append("no waves")
    return out


def near(a, b, d):
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= d
