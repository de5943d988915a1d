"""Wave tables that grow harder along the campaign.

Map n gets 8 waves at map 4 rising to 16 at map 36 (15 on the large maps), where the count
stops so that a battle stays under 20 minutes of play. Every wave has a land group; sea and air
groups join on maps with such roads; later waves add a fast land group. The enemy kinds climb the
stats table's ladder (the land, sea and air kinds below, weakest first) with the map and, within
a map, with the wave; counts grow the same way. The battle scales hit points by difficulty, so
one table serves all three difficulties. Boss maps end with their boss in the last wave."""
import random

# Ordinary kinds of the stats table, weakest first. Left out on purpose: the bosses, the drop
# boat 223 (it has no timing row and comes with the soldier-drop pairs anyway) and the flying
# dropper 332 (the battle sends it on the drop roads by itself).
LAND = [111, 112, 113, 114, 115, 116, 117, 118, 119, 1110, 1111, 1112, 1113, 1114, 1115]
LAND_FAST = [1124, 1122, 1117]
SEA = [221, 222, 225, 226, 227, 228, 229]
AIR = [331, 333, 334, 335, 336, 337, 338]
# The last wave's boss of the boss maps (ids from the timing table's boss list).
BOSSES = {10: 1116, 20: 1125, 30: 1121, 40: 1126, 50: 1125}
# Map 54 brings its own boss, the gunship of its template, whose homing shots take cannons the
# whole battle long: its waves are as strong as those of map 46 or so (the map's share of the
# campaign, t, below), and no wave-table boss ends them.
GUNSHIP_MAPS = {54: 0.85}
# Map 52 sends land, sea and sky roads at once across the widest view: at its place in the campaign
# its last waves left a capable player only a few hearts, so they are set at about map 49's strength.
EASED_MAPS = {52: 0.9}
# The healer (119): its aura heals every land and sea enemy it touches to full within a few frames
# of each pulse, the healer itself too, so a whole group of healers walks through any defense at
# full health. From map ESCORTS_FROM on a wave whose main kind comes out as the healer takes the
# plain kind below it on the ladder instead, and a single healer comes after it as its escort.
HEALER = 119
ESCORTS_FROM = 36
# From the same map on, the wave count stops rising: every wave costs some 60 s of game time (a
# large map's long roads more), and the later maps grow harder through their kinds and counts.
MOST_WAVES = 16
MOST_WAVES_WIDE = 15
KNOWN = set(range(111, 120)) | set(range(1110, 1134)) | set(range(221, 230)) | set(range(331, 340)) | {3310, 3311}


def group(top, eid, count, gap):
    return {"timeAppearTop": top, "enemyID": eid, "numberEnemy": count, "timeAppearEnemy": round(gap, 2)}


def pick(rng, ladder, top, u):
    """A kind at most `top` on the ladder, nearer the top late in the map."""
    top = max(0, min(len(ladder) - 1, top))
    lo = max(0, top - 3)
    i = lo + int(round((top - lo) * u)) - rng.choice([0, 0, 1])
    return ladder[max(lo, min(top, i))]


def table(n, has_sea, has_sky, wide=False):
    rng = random.Random(n * 31337)
    t = max(0.0, min(1.0, (n - 4) / 50.0))
    t = GUNSHIP_MAPS.get(n, EASED_MAPS.get(n, t))
    count = 8 + int(round(12 * t))
    if n >= ESCORTS_FROM:
        count = min(count, MOST_WAVES_WIDE if wide else MOST_WAVES)
    waves = []
    for w in range(count):
        u = w / (count - 1)
        # The battle already raises every enemy's hit points with the map (0.21 on the first maps to
        # 1.58 from map 50 at difficulty 1), so within a map the kinds start near the foot of the
        # ladder, where the start money's few cannons can hold, and reach the map's top kind only in
        # the last waves, when the player has built and upgraded.
        land_top = 2 + int(round(12 * t * u))
        sea_top = int(round((6 * t + 1) * u))
        main = pick(rng, LAND, land_top, u)
        escort = main == HEALER and n >= ESCORTS_FROM
        if escort:
            main = LAND[LAND.index(HEALER) - 1]
        groups = [group(0, main, 4 + int(round(6 * u + 5 * t)), 1.0 - 0.4 * t)]
        if escort:
            groups.append(group(3, HEALER, 1, 1.5))
        if has_sea and w % 2 == 1:
            groups.append(group(3, pick(rng, SEA, sea_top, u), 2 + int(round(3 * u + 2 * t)), 1.0))
        if has_sky and w % 3 == 2:
            groups.append(group(3, pick(rng, AIR, sea_top, u), 2 + int(round(3 * u + 2 * t)), 1.0))
        if u > 0.5 and n >= 8:
            groups.append(group(4, LAND_FAST[min(2, int(3 * t))], 3 + int(round(3 * t)), 0.8))
        if w == count - 1 and n in BOSSES:
            groups.append(group(4, BOSSES[n], 1, 1.0))
        waves.append({"lisParaEnemyInWave": groups})
    return {"lisWave": waves}


# Bosses of the special modes' last waves (the timing table's boss list: sea 224, air 339/3310,
# land 1116 …). The last stage ends with the sea boss and the gun-ship 339 (the beam ship 3310, nine
# times 339's health, is beyond the anti-air a player has at that point).
STAGE_BOSSES = {5: [224], 8: [339], 10: [224, 339]}
CASTLE_BOSSES = [1116, 1125, 1121, 1126, 1127]


def stage_table(n, kinds, air_kinds=2):
    """Protect-ship stage n (3 and up; stages 1 and 2 are drawn by hand): 9 waves at stage 3 rising
    to 13 at stage 10. Sea groups in every wave, air groups every other wave where a sky road
    exists, land groups where land roads are; gun, rocket and burn boats (the sea ladder's upper
    half) shoot at the ship, and they come earlier and in larger numbers on later stages.

    The stages climb the ladders about half as fast as the campaign's last maps do: stage n is
    played with the bar of campaign map 3 + 2n and 5 hearts. The battle raises every enemy's hit
    points by half from stage 9 on (its rate steps from 0.2 to 0.3 at map 9), so the ladders step
    back two stages there and the whole stage's health rises by a fifth to a third a stage. From
    the seventh wave the battle adds tough flying droppers on the drop roads, so the wave count
    grows slowly.

    `air_kinds` is how many of the two cannon kinds of the bar that reach the air (laser and
    rocket) the stage's rules allow; with one, the air groups come a step lower on the ladder and
    one enemy smaller."""
    rng = random.Random(n * 7777)
    air_less = 1 if air_kinds < 2 else 0
    t = max(0.0, min(1.0, (n - 3 - (2 if n >= 9 else 0)) / 7.0))
    count = 9 + (n - 3) // 3
    waves = []
    for w in range(count):
        u = w / (count - 1)
        groups = []
        if "sea" in kinds:
            groups.append(group(0, pick(rng, SEA, 1 + int(round(3 * t + 2 * u)), u), 3 + int(round(3 * u + 2 * t)),
                                1.0 - 0.3 * t))
        if "land" in kinds:
            # a group of healers walks through any defense at full health: the kind below it
            # instead, with a single healer after it
            main = pick(rng, LAND, 2 + int(round(5 * t + 3 * u)), u)
            escort = main == HEALER
            if escort:
                main = LAND[LAND.index(HEALER) - 1]
            groups.append(group(0 if not groups else 2, main, 4 + int(round(4 * u + 3 * t)), 1.0 - 0.3 * t))
            if escort:
                groups.append(group(3, HEALER, 1, 1.5))
        if "sky" in kinds and w % 2 == 1:
            groups.append(group(3, pick(rng, AIR, int(round(4 * t + 2 * u)) - air_less, u),
                                2 + int(round(3 * u + 2 * t)) - air_less, 1.0))
        if w == count - 1:
            groups += [group(4, b, 1, 1.0) for b in STAGE_BOSSES.get(n, []) if TERRAIN[b] in kinds]
        waves.append({"lisParaEnemyInWave": groups})
    return {"lisWave": waves}


def castle_table(kinds, count=50):
    """The castle-defense season's map: `count` waves that keep coming while the battle raises
    every enemy's health by 0.05 a wave (0.3 at wave 0, 1.0 at wave 14, 2.75 at wave 49), so the
    ranking tells players apart by how far they hold. Counts and kinds climb slowly; every tenth
    wave ends with a land boss."""
    rng = random.Random(4242)
    waves = []
    for w in range(count):
        u = w / (count - 1)
        groups = [group(0, pick(rng, LAND, 1 + int(round(13 * u)), u), 6 + int(round(8 * u)), 0.9 - 0.3 * u)]
        if w % 2 == 1:
            groups.append(group(2, pick(rng, LAND, int(round(10 * u)), u), 3 + int(round(5 * u)), 1.2))
        if "sky" in kinds and w % 3 == 2:
            groups.append(group(3, pick(rng, AIR, int(round(6 * u)), u), 2 + int(round(4 * u)), 1.0))
        if w >= 12 and w % 4 == 3:
            groups.append(group(4, LAND_FAST[min(2, int(3 * u))], 3 + int(round(4 * u)), 0.8))
        if w % 10 == 9:
            groups.append(group(4, CASTLE_BOSSES[(w // 10) % len(CASTLE_BOSSES)], 1 + w // 30, 1.0))
        waves.append({"lisParaEnemyInWave": groups})
    return {"lisWave": waves}


TERRAIN = {eid: {"11": "land", "22": "sea", "33": "sky"}[str(eid)[:2]] for eid in KNOWN}
