#!/usr/bin/env python3
"""Brakmoor's sound maker: renders every clip of assets/Audio/clips.json from tools/sound/recipes.json.

Usage:  python3 tools/sound/synth.py [--only NAME ...] [--wav-dir DIR]

Each clip is rendered at exactly the length clips.json gives (in samples at the recipe's rate), as
mono 16-bit audio, and encoded to assets/Audio/<name>.ogg with oggenc (Debian package
vorbis-tools) under a serial number taken from the clip's name, so that the same recipe gives the
same file byte for byte. Only the standard library is used for the synthesis; noise comes from a
generator seeded by the clip's name, never from the clock.

A recipe is either a list of layers (a one-shot clip) or a piece of music (tempo, instruments and
step patterns, rendered as a seamless loop: note tails that run past the end wrap to the start).
See tools/sound/README.md for the fields.
"""
import argparse
import json
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLIPS = os.path.join(ROOT, "assets", "Audio", "clips.json")
RECIPES = os.path.join(ROOT, "tools", "sound", "recipes.json")
OUT_DIR = os.path.join(ROOT, "assets", "Audio")

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class RecipeError(Exception):
    pass


def note_freq(token):
    """'A4' -> 440 Hz; 'C#3', 'Bb2' accepted."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", token)
    if not m:
        raise RecipeError("not a note: %r" % token)
    semis = NOTE_INDEX[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    midi = 12 * (int(m.group(3)) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def sweep(spec, default):
    """A value that may move over the layer: a number, or [start, end] followed exponentially."""
    if spec is None:
        return default, default
    if isinstance(spec, (int, float)):
        return float(spec), float(spec)
    if isinstance(spec, list) and len(spec) == 2:
        return float(spec[0]), float(spec[1])
    raise RecipeError("expected a number or [start, end], got %r" % (spec,))


def envelope(layer, n, sr):
    """Per-sample gain: attack/decay/sustain/release ("env"), or an exponential fall ("decay")."""
    if "decay" in layer:
        tau = max(float(layer["decay"]), 1e-4) * sr
        attack = max(1, int(float(layer.get("attack", 0.002)) * sr))
        return [min(1.0, i / attack) * math.exp(-i / tau) for i in range(n)]
    a, d, s, r = [float(v) for v in layer.get("env", [0.005, 0.0, 1.0, 0.02])]
    a, d, r = int(a * sr), int(d * sr), int(r * sr)
    rel_start = max(0, n - r)
    out = []
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - s) * (i - a) / d
        else:
            g = s
        if i >= rel_start and r > 0:
            g *= max(0.0, (n - i) / r)
        out.append(g)
    return out


def oscillator(layer, n, sr, rng):
    wave_kind = layer.get("wave", "sine")
    f0, f1 = sweep(layer.get("freq"), 440.0)
    duty = float(layer.get("duty", 0.5))
    vib_rate, vib_depth = layer.get("vibrato", [0, 0])
    out = []
    phase = 0.0
    held = 0.0  # sample-and-hold noise for "crush"
    hold_every = max(1, int(layer.get("crush", 1)))
    for i in range(n):
        if wave_kind == "noise":
            if i % hold_every == 0:
                held = rng.uniform(-1.0, 1.0)
            out.append(held)
            continue
        k = i / n if n > 1 else 0.0
        f = f0 * (f1 / f0) ** k if f0 > 0 and f1 > 0 else f0 + (f1 - f0) * k
        if vib_depth:
            f *= 2 ** (vib_depth * math.sin(2 * math.pi * vib_rate * i / sr) / 12.0)
        phase = (phase + f / sr) % 1.0
        if wave_kind == "sine":
            v = math.sin(2 * math.pi * phase)
        elif wave_kind == "square":
            v = 1.0 if phase < duty else -1.0
        elif wave_kind == "saw":
            v = 2.0 * phase - 1.0
        elif wave_kind == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        else:
            raise RecipeError("unknown wave %r" % wave_kind)
        out.append(v)
    return out


def svf(samples, layer, sr):
    """Two-pole state-variable filter; "lowpass", "highpass" or "bandpass" give the cutoff (Hz),
    optionally as [start, end]; "q" is the damping (lower rings more)."""
    for mode in ("lowpass", "highpass", "bandpass"):
        if mode in layer:
            break
    else:
        return samples
    c0, c1 = sweep(layer[mode], 1000.0)
    q = float(layer.get("q", 1.0))
    low = band = 0.0
    n = len(samples)
    out = []
    limit = sr / 6.5  # the Chamberlin form stays stable below about a sixth of the rate
    for i, x in enumerate(samples):
        k = i / n if n > 1 else 0.0
        fc = min(limit, c0 * (c1 / c0) ** k if c0 > 0 and c1 > 0 else c0)
        f = 2.0 * math.sin(math.pi * fc / sr)
        low += f * band
        high = x - low - q * band
        band += f * high
        out.append(low if mode == "lowpass" else high if mode == "highpass" else band)
    return out


def render_layer(layer, sr, rng):
    n = int(round(float(layer["dur"]) * sr))
    if n <= 0:
        return []
    osc = oscillator(layer, n, sr, rng)
    osc = svf(osc, layer, sr)
    env = envelope(layer, n, sr)
    gain = float(layer.get("gain", 1.0))
    drive = float(layer.get("drive", 0.0))
    out = [o * e * gain for o, e in zip(osc, env)]
    if drive > 0:
        norm = math.tanh(1 + drive)
        out = [math.tanh(v * (1 + drive)) / norm for v in out]
    return out


def mix_into(buf, samples, start, wrap):
    n = len(buf)
    for i, v in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v


def expand_repeats(layers):
    """A layer with "repeat": {"count", "every", "semitones"} stands for count copies, each
    `every` seconds after the last and `semitones` higher."""
    out = []
    for layer in layers:
        rep = layer.get("repeat")
        if not rep:
            out.append(layer)
            continue
        for k in range(int(rep["count"])):
            copy = dict(layer)
            copy.pop("repeat")
            copy["t"] = float(layer.get("t", 0)) + k * float(rep.get("every", 0.1))
            ratio = 2 ** (k * float(rep.get("semitones", 0)) / 12.0)
            f0, f1 = sweep(layer.get("freq"), 440.0)
            copy["freq"] = [f0 * ratio, f1 * ratio]
            copy["gain"] = float(layer.get("gain", 1.0)) * float(rep.get("fade", 1.0)) ** k
            out.append(copy)
    return out


def render_effect(name, recipe, n, sr, rng):
    buf = [0.0] * n
    for layer in expand_repeats(recipe["layers"]):
        if "dur" not in layer:
            raise RecipeError("%s: a layer without \"dur\"" % name)
        mix_into(buf, render_layer(layer, sr, rng), int(round(float(layer.get("t", 0)) * sr)), False)
    return buf


def parse_steps(text):
    """Tokens of a step pattern: '.' rest, '-' holds the previous note one step more, a note name
    (or several joined by '+'), or 'x' (the instrument's own pitch). 'TOKEN*k' is the token
    followed by k-1 holds ('.*k': k rests). '|' only helps the eye."""
    out = []
    for t in text.split():
        if t == "|":
            continue
        tok, _, count = t.partition("*")
        k = int(count) if count else 1
        out.append(tok)
        out.extend(["." if tok == "." else "-"] * (k - 1))
    return out


def render_music(name, recipe, n, sr, rng):
    bpm = float(recipe["bpm"])
    step = 60.0 / bpm / float(recipe.get("stepsPerBeat", 4))
    total_steps = n / (step * sr)
    if abs(total_steps - round(total_steps)) > 1e-6:
        raise RecipeError("%s: the length is not a whole number of steps (%.4f)" % (name, total_steps))
    total_steps = int(round(total_steps))
    instruments = recipe["instruments"]
    buf = [0.0] * n
    cache = {}
    for track in recipe["tracks"]:
        inst = instruments.get(track["inst"])
        if inst is None:
            raise RecipeError("%s: unknown instrument %r" % (name, track["inst"]))
        tokens = parse_steps(track["steps"])
        if total_steps % len(tokens):
            raise RecipeError("%s: track %s has %d steps, which do not divide the %d of the loop"
                              % (name, track["inst"], len(tokens), total_steps))
        transpose = 2 ** (float(track.get("transpose", 0)) / 12.0)
        gain = float(track.get("gain", 1.0))
        for rep in range(total_steps // len(tokens)):
            for i, tok in enumerate(tokens):
                if tok in (".", "-"):
                    continue
                held = 1
                while i + held < len(tokens) and tokens[i + held] == "-":
                    held += 1
                notes = [None] if tok == "x" else tok.split("+")
                for note in notes:
                    freq = inst.get("freq") if note is None else note_freq(note) * transpose
                    key = (track["inst"], json.dumps(freq), held)
                    if key not in cache:
                        layer = dict(inst)
                        layer["freq"] = freq
                        release = float(inst.get("env", [0, 0, 0, 0.05])[3]) if "env" in inst else 0.0
                        length = float(inst.get("length", held * step * float(inst.get("legato", 0.9))))
                        layer["dur"] = length + release
                        # Noise instruments draw from their own seeded stream so each hit is the same.
                        cache[key] = render_layer(layer, sr, random.Random(zlib.crc32(key[0].encode())))
                    start = int(round((rep * len(tokens) + i) * step * sr))
                    mix_into(buf, [v * gain for v in cache[key]], start, True)
    echo = recipe.get("echo")
    if echo:
        delay, feedback = int(float(echo[0]) * sr), float(echo[1])
        # Two passes around the loop so the echo of the end reaches the start seamlessly.
        wet = [0.0] * n
        for _ in range(2):
            for i in range(n):
                wet[i] = (buf[i - delay] + wet[i - delay]) * feedback if delay else 0.0
        buf = [b + w for b, w in zip(buf, wet)]
    return buf


def finish(buf, recipe, sr, is_loop):
    peak = max(1e-9, max(abs(v) for v in buf))
    level = float(recipe.get("volume", 0.8)) / peak
    buf = [v * level for v in buf]
    if not is_loop:
        # A few milliseconds of fade at both ends keep the clip from clicking.
        edge = min(len(buf) // 2, int(0.003 * sr))
        for i in range(edge):
            g = i / edge
            buf[i] *= g
            buf[-1 - i] *= g
    return buf


def write_wav(path, buf, sr):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in buf))


def encode(wav_path, name, quality):
    out = os.path.join(OUT_DIR, name + ".ogg")
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    cmd = ["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "--discard-comments", "-o", out, wav_path]
    try:
        subprocess.run(cmd, check=True)
    except FileNotFoundError:
        raise RecipeError("oggenc is missing: install the Debian package vorbis-tools")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="render only these clips")
    parser.add_argument("--wav-dir", help="keep the rendered .wav files here")
    args = parser.parse_args()
    with open(CLIPS) as f:
        lengths = json.load(f)
    with open(RECIPES) as f:
        recipes = json.load(f)
    sr = int(recipes.get("sampleRate", 44100))
    missing = [k for k in lengths if k not in recipes["clips"]]
    if missing:
        raise RecipeError("clips.json lists clips without a recipe: " + ", ".join(missing))
    wav_dir = args.wav_dir or tempfile.mkdtemp(prefix="brakmoor-sound-")
    os.makedirs(wav_dir, exist_ok=True)
    for name, seconds in lengths.items():
        if args.only and name not in args.only:
            continue
        recipe = recipes["clips"][name]
        n = int(round(float(seconds) * sr))
        rng = random.Random(zlib.crc32(name.encode()))
        is_loop = "tracks" in recipe
        buf = (render_music if is_loop else render_effect)(name, recipe, n, sr, rng)
        buf = finish(buf, recipe, sr, is_loop)
        wav_path = os.path.join(wav_dir, name + ".wav")
        write_wav(wav_path, buf, sr)
        out = encode(wav_path, name, recipe.get("quality", 3 if is_loop else 5))
        print("%-16s %6.2f s  %s" % (name, n / sr, os.path.relpath(out, ROOT)))


if __name__ == "__main__":
    try:
        main()
    except RecipeError as problem:
        sys.exit("sound: " + str(problem))
