#!/usr/bin/env python3
"""Builds the campaign maps from their road sketches (python3 tools/levels/make_levels.py).

For every map in sketches.txt it writes the template Map/MapNormal/Map<n>.json, the wave table
DataO_CallEnemy/MapNormal/Map<n>.json, the preview Map/MapPreview/Map<n>.json and the land art
sprites/Map/MapNormal<n>[Hard].svg. Each map is checked first and refused as a whole, with the
reason, when it breaks a rule the battle relies on (checks.py). Files written by hand are kept:
generated.json records what this tool wrote last, and a file that is not listed there, or whose
content has changed since, is a hand-authored override and is never overwritten.

The protect-ship stages come the same way from stages.txt (template Map/MapProtectShip/Map<n>,
wave table DataO_CallEnemy/MapProtectShip/Map<n>, land art sprites/Map/MapProtectShip<n>[Hard]);
the castle-defense maps keep their hand-made templates and get their long wave tables here.

  --draft A-B   append drafted sketches (designer.py) for maps A..B that have no sketch yet
  --check       check and report only; write nothing
  --modes M,..  build only these of campaign, ship, castle (all by default)

Every template in the assets, hand-made ones too, is checked last for roads under the battle bars
and drop roads at another road's marker (checks.py); a fault there makes the run fail."""
import argparse
import hashlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import checks  # noqa: E402
import designer  # noqa: E402
import sketch  # noqa: E402
import waves  # noqa: E402

SKETCHES = os.path.join(HERE, "sketches.txt")
STAGES = os.path.join(HERE, "stages.txt")
MANIFEST = os.path.join(HERE, "generated.json")
ASSETS = os.path.join(ROOT, "assets")


def dump(doc):
    return json.dumps(doc, indent=1) + "\n"


def sha(text):
    return hashlib.sha1(text.encode()).hexdigest()


class Writer:
    def __init__(self, dry):
        self.dry = dry
        self.manifest = json.load(open(MANIFEST)) if os.path.exists(MANIFEST) else {}
        self.kept = []

    def hand_made(self, rel):
        path = os.path.join(ASSETS, rel)
        if not os.path.exists(path):
            return False
        return self.manifest.get(rel) != sha(open(path).read())

    def write(self, rel, text):
        if self.hand_made(rel):
            self.kept.append(rel)
            return
        if self.dry:
            return
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(text)
        self.manifest[rel] = sha(text)

    def save(self):
        if not self.dry:
            with open(MANIFEST, "w") as fh:
                fh.write(json.dumps(self.manifest, indent=1, sort_keys=True) + "\n")


def draft_missing(first, last):
    have = sketch.parse(open(SKETCHES).read()) if os.path.exists(SKETCHES) else {}
    added = []
    with open(SKETCHES, "a") as fh:
        for n in range(first, last + 1):
            if n not in have:
                fh.write("\n" + "\n".join(designer.draft(n)) + "\n")
                added.append(n)
    return added


def land_art(w, doc, base):
    import maps  # tools/art: the land art drawn from the template
    wd, ht = doc["width"], doc["height"]
    lands = maps.lands_of(doc, wd, ht)
    roads = [[(p["x"], p["y"]) for p in road["points"]] for road in doc["roads"]]
    for hard in (False, True):
        name = base + ("Hard" if hard else "")
        svg = maps.land_art(name, wd, ht, lands, roads, hard, maps.walls_of(doc, wd, ht)).text()
        w.write(os.path.join("sprites", name + ".svg"), svg)


def build_campaign(w, a):
    sketches = sketch.parse(open(SKETCHES).read())
    refused = 0
    for n in sorted(sketches):
        sk = sketches[n]
        doc = sketch.template(sk)
        kinds = {rd["kind"] for rd in doc["roads"]}
        wt = waves.table(n, "sea" in kinds, "sky" in kinds, sk["w"] > 20)
        faults = checks.template_faults(doc) + checks.wave_faults(wt, doc)
        rel = "Map/MapNormal/Map%d.json" % n
        if w.hand_made(rel):
            # the hand-made template is what the battle plays: its reach is reported, not refused
            kept = json.load(open(os.path.join(ASSETS, rel)))
            table = json.load(open(os.path.join(ASSETS, "DataO_CallEnemy/MapNormal/Map%d.json" % n)))
            for fault in checks.reach_faults(kept, n, table):
                print("map %d (hand-made): %s" % (n, fault))
        else:
            faults += checks.reach_faults(doc, n, wt)
        if faults:
            refused += 1
            print("map %d refused: %s" % (n, "; ".join(faults)))
            continue
        w.write("Map/MapNormal/Map%d.json" % n, dump(doc))
        w.write("DataO_CallEnemy/MapNormal/Map%d.json" % n, dump(wt))
        w.write("Map/MapPreview/Map%d.json" % n, dump({"sprite": "Map/MapNormal%d" % n}))
        if not a.no_art:
            land_art(w, doc, sketch.art_name(sk))
    print("%d maps, %d refused" % (len(sketches), refused))
    return refused


def air_kinds(n):
    """How many of the laser and the rocket, the bar's kinds that reach the air, stage n's rules
    allow."""
    path = os.path.join(ASSETS, "SpecialModeRules", "Map%d.json" % n)
    rules = json.load(open(path)) if os.path.exists(path) else {}
    return 2 - bool(rules.get("cannotUseLaser")) - bool(rules.get("cannotUseRocket"))


def build_stages(w, a):
    """Protect-ship stages: template, wave table and land art (their preview is the land art)."""
    stages = sketch.parse(open(STAGES).read())
    refused = 0
    for n in sorted(stages):
        sk = stages[n]
        doc = sketch.template(sk)
        kinds = {rd["kind"] for rd in doc["roads"] if rd.get("isEnemyNormal", True)}
        wt = waves.stage_table(n, kinds, air_kinds(n))
        faults = checks.template_faults(doc, "ship") + checks.wave_faults(wt, doc)
        if faults:
            refused += 1
            print("stage %d refused: %s" % (n, "; ".join(faults)))
            continue
        w.write("Map/MapProtectShip/Map%d.json" % n, dump(doc))
        w.write("DataO_CallEnemy/MapProtectShip/Map%d.json" % n, dump(wt))
        if not a.no_art:
            land_art(w, doc, sketch.art_name(sk))
    print("%d stages, %d refused" % (len(stages), refused))
    return refused


def build_castle(w):
    """Castle-defense maps: the long wave table of each hand-made template."""
    folder = os.path.join(ASSETS, "Map", "MapCastleDefense")
    refused = 0
    for name in sorted(os.listdir(folder)):
        n = int(name[3:-5])
        doc = json.load(open(os.path.join(folder, name)))
        kinds = {rd["kind"] for rd in doc["roads"] if rd.get("isEnemyNormal", True)}
        wt = waves.castle_table(kinds)
        faults = checks.wave_faults(wt, doc)
        if faults:
            refused += 1
            print("castle map %d refused: %s" % (n, "; ".join(faults)))
            continue
        w.write("DataO_CallEnemy/MapCastleDefense/Map%d.json" % n, dump(wt))
    return refused


def check_placed_templates():
    """Every template in the assets, hand-made ones too: no road under the battle bars and no drop
    road at another road's marker."""
    refused = 0
    for folder in ("MapNormal", "MapProtectShip", "MapCastleDefense"):
        base = os.path.join(ASSETS, "Map", folder)
        for name in sorted(os.listdir(base)):
            doc = json.load(open(os.path.join(base, name)))
            faults = checks.bar_faults(doc) + checks.marker_faults(doc)
            if faults:
                refused += 1
                print("%s/%s: %s" % (folder, name, "; ".join(faults)))
    return refused


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--draft")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--no-art", action="store_true")
    ap.add_argument("--modes", default="campaign,ship,castle")
    a = ap.parse_args()
    modes = set(a.modes.split(","))
    if a.draft:
        lo, hi = (int(v) for v in a.draft.split("-"))
        print("drafted maps", draft_missing(lo, hi))
    w = Writer(a.check)
    refused = 0
    if "campaign" in modes:
        refused += build_campaign(w, a)
    if "ship" in modes:
        refused += build_stages(w, a)
    if "castle" in modes:
        refused += build_castle(w)
    refused += check_placed_templates()
    w.save()
    for rel in w.kept:
        print("kept hand-made", rel)
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
