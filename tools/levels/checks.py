"""The rules a campaign map must keep before make_levels.py writes it; each returns fault texts.

- Enemy ids are in the stats table; the drop boat 223 is never a sea group (it has no timing row).
- Within each road kind, the roads that admit ordinary enemies come first: the battle picks an
  ordinary enemy's road from a window over the first roads of its kind, so a boss-only road
  before an admitting one could be handed an ordinary enemy.
- Zone points come in pairs on each lane, and every flagged point lies on its lane (within 0.1).
- Lane spacing is above 0; soldier-drop roads come in complete pairs (sea k with land k).
- The map has a hero marker, a land road the hero can reach, and slots in both sets; a
  protect-ship stage needs no land road but its ship, which starts off its end point."""
import math

from sketch import catmull, seg_dist
from waves import KNOWN

ZONE_KEYS = ("isPosTunnel", "isMinusHeart")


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
    return out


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
